// Where the poly lists put their items: one column inside the margins, five
// pixels apart, as wide as the list allows; where image entries put their
// pictures and captions; and the vertical scroll bar of a menu that is too low.
#include <windows.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "FrameHost.h"

namespace polylist {
namespace {

// Expected layout of one named entry; the tests compare these numbers with what the frame reports.
// In the table below, entries in the menu sit 5 pixels apart: ImageTextItem1 spans Y 3 to 33, and
// the next starts at 33 + 5 = 38.
struct Placement {
    const char* Name;
    RECT Bounds;      // X, Y, X + Width, Y + Height
    int CaptionLeft;  // where the caption's box begins
    // An empty rect means the entry must not show a picture. The test decides this with
    // IsRectEmpty, so any zero-area rect counts as no picture.
    RECT Picture;     // where the pictures go; empty for an entry without
};

// GoogleTest prints a parameter through this overload, so failure messages name the entry instead
// of dumping the struct's bytes.
void PrintTo(const Placement& p, std::ostream* out) { *out << p.Name; }

::testing::AssertionResult SameRect(const RECT& actual, const RECT& expected) {
    // Returns an AssertionResult rather than a bool, so a failed EXPECT_TRUE lists both rectangles
    // in left, top, right, bottom order.
    if (EqualRect(&actual, &expected)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "{" << actual.left << ", " << actual.top << ", " << actual.right << ", "
                                         << actual.bottom << "} instead of {" << expected.left << ", " << expected.top
                                         << ", " << expected.right << ", " << expected.bottom << "}";
}

// Each parameterised test builds its own FrameHost, so no state carries over from one entry to the
// next.
class StoredSizePlacement : public ::testing::TestWithParam<Placement> {
protected:
    FrameHost Host;
};

// Looks up the component by its stored name and requires it to be a TTextItem. It checks the
// bounds and the caption's left edge, then whether a picture shows. The picture rect is compared
// only when one is expected.
TEST_P(StoredSizePlacement, IsTheStoredOne) {
    const Placement& p = GetParam();
    const auto* item = dynamic_cast<pack::TTextItem*>(Host.Frame().FindComponent(p.Name));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(SameRect(item->Bounds(), p.Bounds));
    EXPECT_EQ(item->CaptionBox().left, p.CaptionLeft);
    const auto* image = dynamic_cast<const pack::TImageTextItem*>(item);
    const bool pictured = !IsRectEmpty(&p.Picture);
    EXPECT_EQ(image && image->ShowsPicture(), pictured);
    if (pictured) {
        EXPECT_TRUE(SameRect(image->PictureRect(), p.Picture));
    }
}

// The caption of an image entry begins 3 pixels right of its picture: 16-wide pictures end at 36,
// so the caption starts at 39. ImageTextItem5's 12-wide picture ends at 32, so its caption starts
// at 35. Wedge entries are 40 high instead of 30. List entries start at X 3 with their caption at
// 6. The name generator turns each test into the entry's name.
INSTANTIATE_TEST_SUITE_P(Frame, StoredSizePlacement,
                         ::testing::Values(Placement{"ImageTextItem1", {0, 3, 160, 33}, 39, {20, 10, 36, 26}},
                                           Placement{"ImageTextItem3", {0, 38, 160, 68}, 39, {20, 45, 36, 61}},
                                           Placement{"ImageTextItem2", {0, 73, 160, 103}, 39, {20, 81, 36, 95}},
                                           Placement{"ImageTextItem4", {0, 108, 160, 138}, 39, {20, 116, 36, 130}},
                                           Placement{"WedgeItem7", {0, 143, 160, 183}, 40, {}},
                                           Placement{"WedgeItem8", {0, 188, 160, 228}, 40, {}},
                                           Placement{"WedgeItem9", {0, 233, 160, 273}, 40, {}},
                                           Placement{"ImageTextItem5", {0, 278, 160, 308}, 35, {20, 285, 32, 301}},
                                           Placement{"ImageTextItem6", {0, 313, 160, 343}, 39, {20, 320, 36, 336}},
                                           Placement{"TextItem1", {3, 3, 409, 33}, 6, {}},
                                           Placement{"TextItem2", {3, 38, 409, 68}, 6, {}},
                                           Placement{"TextItem6", {3, 73, 409, 103}, 6, {}}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The lists take the width the menu leaves; their items are seven pixels narrower.
TEST(OtherWidth, ListItemsFollowTheListsWidthAndMenuEntriesKeepTheirs) {
    // The client is 681 by 395. List entries are checked for X 3, width 520 - 7 = 513, and a
    // caption box whose right edge is 513.
    FrameHost host({681, 395});
    const TObservedFrame& frame = host.Frame();
    EXPECT_EQ(frame.AdvPolyList3->Width(), 520);
    for (const pack::TTextItem* item : {frame.TextItem1, frame.TextItem5, frame.TextItem9}) {
        EXPECT_EQ(item->Width(), 513) << item->Name();
        EXPECT_EQ(item->X(), 3) << item->Name();
        EXPECT_EQ(item->CaptionBox().right, 513) << item->Name();
    }
    // The menu entry keeps its stored width of 160 while the lists widen.
    EXPECT_EQ(frame.ImageTextItem6->Width(), 160);
}

// One case of the scroll bar test: the menu's height and whether a vertical bar is expected there.
struct MenuHeight {
    int Height;
    bool Bar;
};

// The entries reach 347 pixels down, so a 346-high menu shows no bar but 345 does. While the bar
// shows, every entry loses the system's scroll bar width from its 160 pixels.
TEST(MenuScrollBar, ShowsOnlyWhileTheEntriesReachLowerThanTheMenu) {
    const int barWidth = GetSystemMetrics(SM_CXVSCROLL);
    for (const MenuHeight m : {MenuHeight{346, false}, MenuHeight{345, true}, MenuHeight{200, true}}) {
        FrameHost host({574, m.Height});
        pack::TAdvPolyMenu& menu = host.Menu();
        ASSERT_EQ(menu.Height(), m.Height);
        EXPECT_EQ(menu.VertScrollBar()->Visible(), m.Bar) << m.Height;
        EXPECT_FALSE(menu.HorzScrollBar()->Visible()) << m.Height;
        // The window's own WS_VSCROLL style must agree with the component's Visible flag, not just
        // the component's state.
        EXPECT_EQ((GetWindowLongW(menu.Handle(), GWL_STYLE) & WS_VSCROLL) != 0, m.Bar) << m.Height;
        for (int i = 0; i < menu.ItemCount(); ++i)
            EXPECT_EQ(menu.Items(i)->Width(), m.Bar ? 160 - barWidth : 160)
                << m.Height << ", " << menu.Items(i)->Name();
        if (!m.Bar) continue;
        EXPECT_EQ(menu.VertScrollBar()->Range(), 347);
        EXPECT_EQ(menu.VertScrollBar()->ThumbSize(), m.Height);
        // Asks Windows for the range and the page size only. Range is counted inclusively (nMax -
        // nMin + 1 = 347), and the page equals the menu's height.
        SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE, 0, 0, 0, 0, 0};
        GetScrollInfo(menu.Handle(), SB_VERT, &info);
        EXPECT_EQ(info.nMax - info.nMin + 1, 347);
        EXPECT_EQ(static_cast<int>(info.nPage), m.Height);
    }
}

// At height 200, the bottom scroll position is 347 - 200 = 147. ImageTextItem6 is stored from 313
// to 343, so after scrolling its bottom lies at 343 - 147 = 196, within the menu.
TEST(MenuScrollBar, ScrollingMovesTheEntriesUpToTheBottomMargin) {
    FrameHost host({574, 200});
    pack::TAdvPolyMenu& menu = host.Menu();
    SendMessageW(menu.Handle(), WM_VSCROLL, SB_BOTTOM, 0);
    EXPECT_EQ(menu.ScrollPosition(), 147);
    const RECT exit = menu.ItemRect(*host.Frame().ImageTextItem6);
    EXPECT_EQ(exit.bottom, 196) << "the lowest entry ends above the bottom margin";
    // A hit test at the middle of the scrolled rectangle must return the same entry, so ItemAt is
    // expected to allow for the scroll offset.
    POINT inExit{50, (exit.top + exit.bottom) / 2};
    EXPECT_EQ(menu.ItemAt(inExit), host.Frame().ImageTextItem6);
    // SB_TOP returns the position to 0, the other end of the range.
    SendMessageW(menu.Handle(), WM_VSCROLL, SB_TOP, 0);
    EXPECT_EQ(menu.ScrollPosition(), 0);
}

// A pointer held down and moved below the menu finds no entry there, not even one scrolled out of view.
TEST(MenuScrollBar, NoEntryLiesBeyondTheMenusEdge) {
    // Unscrolled at height 200, ImageTextItem6 starts at 313, below the client area. ItemAt must
    // return null there even though the entry exists. A point 2 pixels right of the client area
    // also finds nothing, while Y 20 lies within ImageTextItem1 (3 to 33).
    FrameHost host({574, 200});
    pack::TAdvPolyMenu& menu = host.Menu();
    const RECT exit = menu.ItemRect(*host.Frame().ImageTextItem6);
    ASSERT_GE(exit.top, menu.ClientHeight()) << "the lowest entry is out of view";
    EXPECT_EQ(menu.ItemAt({50, (exit.top + exit.bottom) / 2}), nullptr);
    EXPECT_EQ(menu.ItemAt({menu.ClientWidth() + 2, 20}), nullptr) << "beside the menu";
    EXPECT_EQ(menu.ItemAt({50, 20}), host.Frame().ImageTextItem1) << "the top entry shows";
}

}  // namespace
}  // namespace polylist
