// The stored frame's pictures: every picture of the container decodes at its
// size, and an image entry keeps room for its pictures as long as it has one.
#include <gtest/gtest.h>

#include <string>

#include "FrameHost.h"

namespace polylist {
namespace {

// Expected name and decoded pixel size of one picture in the container.
struct StoredPicture {
    const char* Name;
    int Width, Height;
};

// In collection order.
constexpr StoredPicture Pictures[] = {
    {"budgets.png", 57, 64},    {"business.png", 59, 64},   {"calendar.png", 62, 64},  {"check.png", 31, 30},
    {"close.png", 16, 14},      {"doc_blog.png", 53, 64},   {"doc_mytem.png", 62, 64}, {"doc_new.png", 57, 64},
    {"doc_recent.png", 61, 64}, {"doc_sample.png", 62, 64}, {"faxes.png", 62, 64},     {"forms.png", 56, 64},
    {"gifts.png", 62, 64},      {"invoices.png", 57, 64},   {"key.png", 31, 32},       {"Minutes.png", 57, 64},
    {"open.png", 16, 14},       {"pin.png", 15, 9},         {"Planners.png", 57, 64},  {"Plans.png", 57, 64},
    {"save.png", 14, 14},       {"saveas.png", 16, 14},     {"versions.png", 24, 24},  {"doc_blank.png", 58, 58},
    {"more.png", 60, 60},       {"info.png", 11, 11},       {"question.png", 16, 16},  {"closebutton.png", 15, 15},
    {"options.png", 11, 14},    {"pinned.png", 12, 13},     {"printer.png", 32, 28},   {"page_print", 40, 40},
    {"page_print2", 24, 31},    {"page_print3", 24, 31},    {"page_print4", 32, 21},
};

// The count is asserted first, so the loop can index the expected table by position. Names and
// sizes must then match in the same order as the collection.
TEST(StoredPictures, EveryPictureOfTheContainerDecodesAtItsSize) {
    FrameHost host;
    const pack::TPictureCollection& items = *host.Frame().GDIPPictureContainer1->Items();
    ASSERT_EQ(items.Count(), static_cast<int>(std::size(Pictures)));
    for (int i = 0; i < items.Count(); ++i) {
        const pack::TPictureItem& item = *items.Items(i);
        EXPECT_EQ(item.Name(), Pictures[i].Name) << i;
        const SIZE size = item.Picture()->Size();
        EXPECT_EQ(size.cx, Pictures[i].Width) << item.Name();
        EXPECT_EQ(size.cy, Pictures[i].Height) << item.Name();
    }
}

// Each of the six image entries must hold a 64 by 64 Image and resolve its stored image name to a
// picture.
TEST(StoredPictures, EachImageEntryHoldsTheSixtyFourPixelPlaceholder) {
    FrameHost host;
    const TObservedFrame& f = host.Frame();
    for (const pack::TImageTextItem* item :
         {f.ImageTextItem1, f.ImageTextItem3, f.ImageTextItem2, f.ImageTextItem4, f.ImageTextItem5, f.ImageTextItem6}) {
        EXPECT_EQ(item->Image()->Size().cx, 64) << item->Name();
        EXPECT_EQ(item->Image()->Size().cy, 64) << item->Name();
        ASSERT_NE(item->NamedPicture(), nullptr) << item->Name();
    }
}

// "Options" has a picture 12 wide, the others 16.
TEST(ImageEntry, ANameThatFindsNothingStillKeepsRoomForTheOwnPicture) {
    // SetStored assigns a stored property by name. "OPTIONS.PNG" still finds a picture, so the
    // name lookup here does not depend on letter case.
    FrameHost host;
    pack::TImageTextItem& options = *host.Frame().ImageTextItem5;
    SetStored(options, "ImageName", classes::FormValue::String("OPTIONS.PNG"));
    EXPECT_NE(options.NamedPicture(), nullptr);
    // When no picture is found by name, the entry still shows its own Image. Its caption keeps
    // starting at 35: picture X 20 + width 12 + gap 3.
    SetStored(options, "ImageName", classes::FormValue::String("missing.png"));
    EXPECT_EQ(options.NamedPicture(), nullptr);
    EXPECT_TRUE(options.ShowsPicture());
    EXPECT_EQ(options.CaptionBox().left, 35);
    // With its own Image emptied as well, nothing is left to show, and the caption moves back to
    // the left margin at 3.
    options.Image()->SetData({});
    EXPECT_FALSE(options.ShowsPicture()) << "neither its own picture nor a named one";
    EXPECT_EQ(options.CaptionBox().left, 3);
}

}  // namespace
}  // namespace polylist
