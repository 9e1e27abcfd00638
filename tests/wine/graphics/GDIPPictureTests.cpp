// The GDI+ picture: its stored bytes are only kept while a form is read and
// decoded on first use; PNG, BMP and ICO files decode to their size and draw
// with their transparency, stretched where asked; bytes that are no picture
// give no size and draw nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "Canvas.h"
#include "ClassInfo.h"
#include "FormValue.h"
#include "Snapshot.h"
#include "graphics/GDIPPicture.h"

namespace {

using pack::TGDIPPicture;
using testsupport::Blend;
using testsupport::Canvas;
using testsupport::ColorNear;
using vcl::TColor;

// A 4 x 4 PNG with an alpha channel in four quarters of 2 x 2 pixels: opaque
// red, fully transparent; blue at alpha 128, opaque lime.
const std::vector<uint8_t> Png = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00,
    0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x04, 0x08, 0x06, 0x00, 0x00, 0x00, 0xA9, 0xF1, 0x9E, 0x7E, 0x00,
    0x00, 0x00, 0x1C, 0x49, 0x44, 0x41, 0x54, 0x78, 0xDA, 0x63, 0xF8, 0xCF, 0xC0, 0xF0, 0x1F, 0x84, 0x19,
    0x60, 0x00, 0x43, 0x00, 0xC8, 0x6E, 0x00, 0xE3, 0xFF, 0x50, 0x88, 0x2E, 0x00, 0x00, 0x92, 0xF4, 0x15,
    0xED, 0xC4, 0x50, 0xDD, 0x4A, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};

// A 2 x 1 bitmap file of 24 bits: yellow, magenta.
const std::vector<uint8_t> Bmp = {0x42, 0x4D, 0x3E, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x36, 0x00, 0x00,
                                  0x00, 0x28, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00,
                                  0x01, 0x00, 0x18, 0x00, 0x00, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x13,
                                  0x0B, 0x00, 0x00, 0x13, 0x0B, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                  0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0x00, 0x00};

// An icon file whose one image is the PNG above, as icons of Windows Vista and later hold their large images.
std::vector<uint8_t> IconOfThePng() {
    const auto size = static_cast<uint32_t>(Png.size());
    std::vector<uint8_t> icon = {0,  0, 1, 0, 1, 0,  // reserved, type icon, one image
                                 4,  4, 0, 0, 1, 0, 32, 0, static_cast<uint8_t>(size), static_cast<uint8_t>(size >> 8),
                                 0,  0,         // bytes
                                 22, 0, 0, 0};  // where
    icon.insert(icon.end(), Png.begin(), Png.end());
    return icon;
}

constexpr TColor Background = vcl::clWhite;

TGDIPPicture& WithData(TGDIPPicture& picture, const std::vector<uint8_t>& data) {
    picture.ClassInfo().FindProperty("Data")->Assign(picture, classes::FormValue::Binary(data));
    return picture;
}

// The middle of each quarter of the PNG drawn with its top left at (left, top), each quarter `quarter` pixels wide.
void ExpectPngPixels(const Canvas& canvas, int left, int top, int quarter, int tolerance) {
    auto at = [&](int column, int row) {
        return canvas.Pixel(left + column * quarter + quarter / 2, top + row * quarter + quarter / 2);
    };
    EXPECT_TRUE(ColorNear(at(0, 0), vcl::clRed, tolerance)) << "opaque red";
    EXPECT_TRUE(ColorNear(at(1, 0), Background, tolerance)) << "transparent";
    EXPECT_TRUE(ColorNear(at(0, 1), Blend(Background, vcl::clBlue, 128), tolerance)) << "half-seen blue";
    EXPECT_TRUE(ColorNear(at(1, 1), vcl::clLime, tolerance)) << "opaque lime";
}

// At its own size and stretched to ten times it, each quarter shows its
// colour or lets the background through as its alpha says, inside the area only.
TEST(GDIPPicture, DrawsAPngWithItsTransparencyIntoTheArea) {
    TGDIPPicture picture;
    WithData(picture, Png);
    const struct {
        const char* Name;
        RECT Area;
        int Quarter, Tolerance;
    } cases[] = {{"own size", {3, 4, 7, 8}, 2, 2},
                 // Stretching blends neighbours only near the middle lines.
                 {"stretched", {3, 4, 43, 44}, 20, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const Canvas canvas(50, 50, Background);
        picture.Draw(canvas.DC(), c.Area);
        ExpectPngPixels(canvas, c.Area.left, c.Area.top, c.Quarter, c.Tolerance);
        EXPECT_EQ(canvas.Pixel(c.Area.left - 1, c.Area.top), Background) << "left of the picture";
        EXPECT_EQ(canvas.Pixel(c.Area.left, c.Area.bottom), Background) << "below the picture";
    }
}

struct KindCase {
    const char* Name;
    std::vector<uint8_t> Data;
    SIZE Size;
    POINT Sample;
    TColor Colour;
};

void PrintTo(const KindCase& c, std::ostream* out) { *out << c.Name; }

class PictureKinds : public ::testing::TestWithParam<KindCase> {};

TEST_P(PictureKinds, DecodeToTheirSizeAndColours) {
    const KindCase& kind = GetParam();
    TGDIPPicture picture;
    WithData(picture, kind.Data);
    EXPECT_EQ(picture.Size().cx, kind.Size.cx);
    EXPECT_EQ(picture.Size().cy, kind.Size.cy);
    const Canvas canvas(kind.Size.cx, kind.Size.cy, Background);
    picture.Draw(canvas.DC(), {0, 0, kind.Size.cx, kind.Size.cy});
    EXPECT_TRUE(ColorNear(canvas.Pixel(kind.Sample.x, kind.Sample.y), kind.Colour, 2));
}

INSTANTIATE_TEST_SUITE_P(Kinds, PictureKinds,
                         ::testing::Values(KindCase{"Png", Png, {4, 4}, {3, 3}, vcl::clLime},
                                           KindCase{"Bmp", Bmp, {2, 1}, {1, 0}, vcl::clFuchsia},
                                           KindCase{"Ico", IconOfThePng(), {4, 4}, {0, 0}, vcl::clRed}),
                         [](const auto& info) { return info.param.Name; });

// Reading a form only keeps the bytes; measuring or drawing decodes them, once.
TEST(GDIPPicture, DecodesOnlyWhenFirstMeasuredOrDrawn) {
    for (const bool measure : {true, false}) {
        SCOPED_TRACE(measure ? "measured" : "drawn");
        TGDIPPicture picture;
        WithData(picture, Png);
        EXPECT_FALSE(picture.IsDecoded());
        if (measure) {
            EXPECT_EQ(picture.Size().cx, 4);
        } else {
            const Canvas canvas(4, 4, Background);
            picture.Draw(canvas.DC(), {0, 0, 4, 4});
        }
        EXPECT_TRUE(picture.IsDecoded());
        WithData(picture, Bmp);
        EXPECT_FALSE(picture.IsDecoded()) << "new bytes wait for their own first use";
    }
}

TEST(GDIPPicture, NewDataReplacesTheDecodedPictureAndTellsTheHolder) {
    TGDIPPicture picture;
    int changes = 0;
    picture.OnChange = [&changes] { ++changes; };
    WithData(picture, Png);
    EXPECT_EQ(picture.Size().cx, 4);
    WithData(picture, Bmp);
    EXPECT_EQ(picture.Size().cy, 1);
    EXPECT_EQ(changes, 2);
}

class JunkData : public ::testing::TestWithParam<std::vector<uint8_t>> {};

TEST_P(JunkData, GivesNoSizeAndDrawsNothing) {
    TGDIPPicture picture;
    WithData(picture, GetParam());
    EXPECT_EQ(picture.Size().cx, 0);
    EXPECT_EQ(picture.Size().cy, 0);
    const Canvas canvas(8, 8, Background);
    picture.Draw(canvas.DC(), {0, 0, 8, 8});
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y) ASSERT_EQ(canvas.Pixel(x, y), Background) << x << ", " << y;
}

INSTANTIATE_TEST_SUITE_P(Junk, JunkData,
                         ::testing::Values(std::vector<uint8_t>{}, std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8, 9},
                                           // The PNG cut off in its image data.
                                           std::vector<uint8_t>(Png.begin(), Png.begin() + 45),
                                           // A bitmap file header that claims more than there is.
                                           std::vector<uint8_t>(Bmp.begin(), Bmp.begin() + 30)));

}  // namespace
