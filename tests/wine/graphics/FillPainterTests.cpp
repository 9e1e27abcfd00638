// The fill painter on a bitmap of a known background: opacity blends by
// its arithmetic and may run across a gradient, the mirror takes the lower half only when it is there,
// borders keep their width and opacity, rounding leaves the corners alone,
// each glow lights its own part, the shadow lies below and to the right,
// parts in clNone are left out, and the device context's clipping holds.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "Canvas.h"
#include "GdiHandles.h"
#include "Snapshot.h"
#include "graphics/FillPainter.h"

namespace {

using pack::FillLook;
using pack::PaintFill;
using pack::TFillGradientType;
using pack::TFillRoundingType;
using pack::TGlowMode;
using testsupport::Blend;
using testsupport::Canvas;
using testsupport::ColorNear;
using vcl::TColor;

// The canvas is 60 by 30, so Width / 2 and Height / 2 pick column 30 and row 15, and the last
// column and row are 59 and 29.
constexpr int Width = 60, Height = 30;
constexpr RECT Whole{0, 0, Width, Height};
// Every canvas starts filled with this colour, so any pixel the painter leaves alone reads back as
// exactly Background.
constexpr TColor Background = RGB(20, 120, 220);
// Its red channel is 128; the glow cases measure how far the red channel rises above this.
constexpr TColor Grey = RGB(128, 128, 128);
// Blending rounds once per channel.
constexpr int Rounding = 2;

// A case: how the look differs from a plain one, and what that should do.
struct FillCase {
    // Used as the parameter's printed name and, with spaces removed where needed, as the test
    // name.
    const char* Name;
    // Changes a default FillLook into the look the case is about; anything it does not set keeps
    // FillLook's default.
    std::function<void(FillLook&)> Set;
    // Reads pixels back from the painted canvas and makes the expectations for this case.
    std::function<void(const Canvas&)> Check;
};

// Without this, gtest would print the FillCase, including its two std::function members, as raw
// bytes when a case fails.
void PrintTo(const FillCase& c, std::ostream* out) { *out << c.Name; }

class PaintedFill : public ::testing::TestWithParam<FillCase> {};

// Each case paints once, over the whole canvas, onto a fresh canvas of Background, so no case sees
// what another painted.
TEST_P(PaintedFill, LooksAsItShould) {
    FillLook look;
    GetParam().Set(look);
    const Canvas canvas(Width, Height, Background);
    PaintFill(canvas.DC(), Whole, look);
    GetParam().Check(canvas);
}

// --- Opacity ------------------------------------------------------------------

FillCase Opacity(const char* name, int opacity) {
    return {name,
            [opacity](FillLook& look) {
                // A solid red at the given opacity over Background; the expected colour comes from
                // Blend with the same opacity, allowing Rounding per channel.
                look.Color = vcl::clRed;
                look.Opacity = opacity;
            },
            [opacity](const Canvas& canvas) {
                // The top left corner, the centre (30, 15) and the bottom right corner must all
                // match, so opacity is the same everywhere across the area.
                for (const POINT p : {POINT{0, 0}, POINT{Width / 2, Height / 2}, POINT{Width - 1, Height - 1}})
                    EXPECT_TRUE(ColorNear(canvas.Pixel(p.x, p.y), Blend(Background, vcl::clRed, opacity), Rounding))
                        << p.x << ", " << p.y;
            }};
}

// One colour across, its opacity running from the first to the second.
FillCase Fade(const char* name, int from, int to) {
    return {
        name,
        [from, to](FillLook& look) {
            // The colour is the same at both ends, so only the opacity changes along the
            // horizontal gradient.
            look.Color = look.ColorTo = vcl::clRed;
            look.GradientType = TFillGradientType::gtHorizontal;
            look.Opacity = from;
            look.OpacityTo = to;
        },
        [from, to](const Canvas& canvas) {
            // Ends lie within a column's step of their opacities.
            constexpr int tolerance = 255 / Width + Rounding;
            // The tolerance is 255 / 60 = 4 plus Rounding = 6, allowing for one column's step of
            // opacity. The first and last columns are checked against the two end opacities.
            EXPECT_TRUE(ColorNear(canvas.Pixel(0, Height / 2), Blend(Background, vcl::clRed, from), tolerance));
            // The middle column is checked against the average opacity, for example (255 + 0) / 2
            // = 127 for "Fading out".
            EXPECT_TRUE(ColorNear(canvas.Pixel(Width / 2, Height / 2), Blend(Background, vcl::clRed, (from + to) / 2),
                                  tolerance));
            EXPECT_TRUE(ColorNear(canvas.Pixel(Width - 1, Height / 2), Blend(Background, vcl::clRed, to), tolerance));
        }};
}

INSTANTIATE_TEST_SUITE_P(Opacity, PaintedFill,
                         ::testing::Values(Opacity("Opaque", 255), Opacity("About a sixth", 40), Opacity("Half", 128),
                                           Opacity("Invisible", 0), Fade("Fading out", 255, 0),
                                           Fade("Fading in", 0, 255)),
                         [](const auto& info) {
                             std::string name = info.param.Name;
                             // gtest test names may hold only letters, digits and underscores, so
                             // "About a sixth" becomes "Aboutasixth".
                             std::erase(name, ' ');
                             return name;
                         });

// --- Gradients and the mirror -------------------------------------------------

// The colours of the top row, the last row of the upper half, the first row
// of the lower half and the bottom row, in the middle column.
struct Rows {
    TColor Top, UpperEnd, LowerStart, Bottom;
};

// The check samples column 30 at rows 0, 14, 15 and 29, which are the two ends of each half of the
// 30-row canvas.
FillCase Halves(const char* name, std::function<void(FillLook&)> set, Rows expected) {
    return {name, std::move(set), [expected](const Canvas& canvas) {
                const int x = Width / 2;
                // Ends of a gradient lie within half a row's step of their colours.
                constexpr int tolerance = 255 / (Height / 2);
                // The tolerance is 255 / 15 = 17, about one row's step when a gradient runs down a
                // 15-row half.
                EXPECT_TRUE(ColorNear(canvas.Pixel(x, 0), expected.Top, tolerance)) << "top";
                EXPECT_TRUE(ColorNear(canvas.Pixel(x, Height / 2 - 1), expected.UpperEnd, tolerance)) << "upper end";
                EXPECT_TRUE(ColorNear(canvas.Pixel(x, Height / 2), expected.LowerStart, tolerance)) << "lower start";
                EXPECT_TRUE(ColorNear(canvas.Pixel(x, Height - 1), expected.Bottom, tolerance)) << "bottom";
            }};
}

// GradientType is left at its default, which the first Mirror case expects to run from top to
// bottom over the whole area.
void RedToBlue(FillLook& look) {
    look.Color = vcl::clRed;
    look.ColorTo = vcl::clBlue;
}

// A solid red with a lime mirror: the upper half is expected red and the lower half lime.
void RedOverLime(FillLook& look) {
    look.Color = vcl::clRed;
    look.GradientType = TFillGradientType::gtSolid;
    look.ColorMirror = vcl::clLime;
}

// The colour expected halfway down a red-to-blue gradient, at rows 14 and 15 when no mirror takes
// the lower half.
constexpr TColor Purple = RGB(128, 0, 128);

INSTANTIATE_TEST_SUITE_P(
    Mirror, PaintedFill,
    ::testing::Values(Halves("GradientDownTheWholeWithoutMirror", RedToBlue, {vcl::clRed, Purple, Purple, vcl::clBlue}),
                      Halves("SolidMirrorOverTheLowerHalf", RedOverLime,
                             {vcl::clRed, vcl::clRed, vcl::clLime, vcl::clLime}),
                      Halves("MirrorGradientDownTheLowerHalf",
                             [](FillLook& look) {
                                 // With a mirror, the main gradient is expected to be squeezed
                                 // into the upper half, ending blue by row 14. The mirror then
                                 // runs lime to yellow down the lower half.
                                 RedToBlue(look);
                                 look.ColorMirror = vcl::clLime;
                                 look.ColorMirrorTo = vcl::clYellow;
                                 look.GradientMirrorType = TFillGradientType::gtVertical;
                             },
                             {vcl::clRed, vcl::clBlue, vcl::clLime, vcl::clYellow}),
                      // Either way of saying "no mirror" gives the gradient the whole area.
                      Halves("NoMirrorWhenItsColourIsNone",
                             [](FillLook& look) {
                                 RedOverLime(look);
                                 // ColorMirrorTo is still lime, yet a ColorMirror of clNone alone
                                 // is expected to drop the mirror, leaving all four rows red.
                                 look.ColorMirror = vcl::clNone;
                                 look.ColorMirrorTo = vcl::clLime;
                             },
                             {vcl::clRed, vcl::clRed, vcl::clRed, vcl::clRed}),
                      Halves("NoMirrorWhenItsTypeIsNone",
                             [](FillLook& look) {
                                 RedOverLime(look);
                                 // The mirror colour stays lime, but a mirror type of gtNone is
                                 // expected to drop the mirror just the same.
                                 look.GradientMirrorType = TFillGradientType::gtNone;
                             },
                             {vcl::clRed, vcl::clRed, vcl::clRed, vcl::clRed}),
                      Halves("OneColourWhenTheSecondIsNone", [](FillLook& look) { look.Color = vcl::clRed; },
                             {vcl::clRed, vcl::clRed, vcl::clRed, vcl::clRed}),
                      Halves("NothingWhenTheFirstColourIsNone", [](FillLook& look) { look.ColorTo = vcl::clRed; },
                             {Background, Background, Background, Background}),
                      Halves("NothingWhenTheTypeIsNone",
                             [](FillLook& look) {
                                 // A colour is set but the gradient type is gtNone, so nothing is
                                 // expected to be painted and all four rows stay Background.
                                 look.Color = vcl::clRed;
                                 look.GradientType = TFillGradientType::gtNone;
                             },
                             {Background, Background, Background, Background})),
    [](const auto& info) { return info.param.Name; });

// From red to blue, each kind shades the corners and the centre its own way:
// how far toward blue, 0 to 1.
FillCase Direction(const char* name, TFillGradientType type, double topLeft, double topRight, double bottomLeft,
                   double bottomRight, double centre) {
    return {name,
            [type](FillLook& look) {
                RedToBlue(look);
                look.GradientType = type;
            },
            [=](const Canvas& canvas) {
                // Each sample pairs a place with how far toward blue it should be. For example,
                // 0.5 gives Blend(clRed, clBlue, 127).
                const struct {
                    const char* Where;
                    int X, Y;
                    double Share;
                } samples[] = {{"top left", 0, 0, topLeft},
                               {"top right", Width - 1, 0, topRight},
                               {"bottom left", 0, Height - 1, bottomLeft},
                               {"bottom right", Width - 1, Height - 1, bottomRight},
                               {"centre", Width / 2, Height / 2, centre}};
                // A corner pixel lies a little way into the gradient.
                constexpr int tolerance = 25;
                // All five points are checked with a wide tolerance of 25, since a corner pixel
                // sits slightly inside the gradient rather than at its very end.
                for (const auto& s : samples)
                    EXPECT_TRUE(ColorNear(canvas.Pixel(s.X, s.Y),
                                          Blend(vcl::clRed, vcl::clBlue, static_cast<int>(s.Share * 255)), tolerance))
                        << s.Where;
            }};
}

INSTANTIATE_TEST_SUITE_P(
    Directions, PaintedFill,
    ::testing::Values(Direction("Solid", TFillGradientType::gtSolid, 0, 0, 0, 0, 0),
                      Direction("Vertical", TFillGradientType::gtVertical, 0, 0, 1, 1, 0.5),
                      Direction("Horizontal", TFillGradientType::gtHorizontal, 0, 1, 0, 1, 0.5),
                      Direction("ForwardDiagonal", TFillGradientType::gtForwardDiagonal, 0, 0.5, 0.5, 1, 0.5),
                      Direction("BackwardDiagonal", TFillGradientType::gtBackwardDiagonal, 0.5, 0, 1, 0.5, 0.5),
                      Direction("Radial", TFillGradientType::gtRadial, 1, 1, 1, 1, 0)),
    [](const auto& info) { return info.param.Name; });

// --- Border -------------------------------------------------------------------

FillCase Border(const char* name, int width, int opacity) {
    return {name,
            [=](FillLook& look) {
                // A white fill with a black border. The expected border colour is black blended
                // over white at BorderOpacity, within Rounding.
                look.Color = vcl::clWhite;
                look.BorderColor = vcl::clBlack;
                look.BorderWidth = width;
                look.BorderOpacity = opacity;
            },
            [=](const Canvas& canvas) {
                const TColor border = Blend(vcl::clWhite, vcl::clBlack, opacity);
                // Along the middle of each edge, from the edge inwards.
                const struct {
                    const char* Edge;
                    int X, Y, StepX, StepY;
                } edges[] = {{"left", 0, Height / 2, 1, 0},
                             {"right", Width - 1, Height / 2, -1, 0},
                             {"top", Width / 2, 0, 0, 1},
                             {"bottom", Width / 2, Height - 1, 0, -1}};
                for (const auto& e : edges) {
                    // For a width of 3, the pixels 0, 1 and 2 in from each edge must be border.
                    // Pixel 3 must be pure white, with a tolerance of 0, so the border is neither
                    // wider nor thinner than asked.
                    for (int i = 0; i < width; ++i)
                        EXPECT_TRUE(ColorNear(canvas.Pixel(e.X + i * e.StepX, e.Y + i * e.StepY), border, Rounding))
                            << e.Edge << " border, " << i << " in";
                    EXPECT_TRUE(ColorNear(canvas.Pixel(e.X + width * e.StepX, e.Y + width * e.StepY), vcl::clWhite, 0))
                        << e.Edge << ": the fill right inside the border";
                }
            }};
}

INSTANTIATE_TEST_SUITE_P(Border, PaintedFill,
                         ::testing::Values(Border("OnePixelOpaque", 1, 255), Border("ThreePixelsHalfSeen", 3, 128)),
                         [](const auto& info) { return info.param.Name; });

// --- Rounding -----------------------------------------------------------------

// Which corners a rounding of 4 leaves showing the background: top left, top right, bottom right, bottom left.
FillCase Rounded(const char* name, TFillRoundingType type, std::array<bool, 4> cut) {
    return {name,
            [type](FillLook& look) {
                look.Color = vcl::clRed;
                look.BorderColor = vcl::clBlack;
                // BorderColor is black, so a corner pixel that is not cut away shows black. A cut
                // corner must show the untouched Background exactly.
                look.Rounding = 4;
                look.RoundingType = type;
            },
            [cut](const Canvas& canvas) {
                // The corners are listed clockwise from the top left, matching the order of the
                // cut array.
                const POINT corners[] = {{0, 0}, {Width - 1, 0}, {Width - 1, Height - 1}, {0, Height - 1}};
                for (size_t i = 0; i < 4; ++i) {
                    const TColor expected = cut[i] ? Background : vcl::clBlack;
                    EXPECT_EQ(canvas.Pixel(corners[i].x, corners[i].y), expected)
                        << "corner " << corners[i].x << ", " << corners[i].y;
                }
                // The edges between the corners keep their border.
                EXPECT_EQ(canvas.Pixel(Width / 2, 0), vcl::clBlack);
                // The middle of the top edge and of the left edge must stay black for every
                // rounding type, so rounding only removes pixels at the corners.
                EXPECT_EQ(canvas.Pixel(0, Height / 2), vcl::clBlack);
            }};
}

INSTANTIATE_TEST_SUITE_P(Rounding, PaintedFill,
                         ::testing::Values(Rounded("None", TFillRoundingType::rtNone, {false, false, false, false}),
                                           Rounded("Top", TFillRoundingType::rtTop, {true, true, false, false}),
                                           Rounded("Bottom", TFillRoundingType::rtBottom, {false, false, true, true}),
                                           Rounded("Both", TFillRoundingType::rtBoth, {true, true, true, true}),
                                           Rounded("Left", TFillRoundingType::rtLeft, {true, false, false, true}),
                                           Rounded("Right", TFillRoundingType::rtRight, {false, true, true, false})),
                         [](const auto& info) { return info.param.Name; });

// --- Glow ---------------------------------------------------------------------

// Whether a white glow over a grey fill lights the top and the bottom of the middle column.
FillCase Glow(const char* name, TGlowMode glow, bool lightsTop, bool lightsBottom) {
    return {name,
            [glow](FillLook& look) {
                look.Color = Grey;
                look.Glow = glow;
            },
            [=](const Canvas& canvas) {
                // The lift is the red channel minus 128. It is measured at rows 1 and 28 of column
                // 30, one row in from the top and bottom.
                auto lift = [&](int y) { return GetRValue(canvas.Pixel(Width / 2, y)) - GetRValue(Grey); };
                // A glow that lights a place adds clearly; elsewhere the grey stays as it is.
                constexpr int clearly = 30;
                // A lift above 30 counts as lit. The lit state at the top and at the bottom must
                // each match what the mode expects.
                EXPECT_EQ(lift(1) > clearly, lightsTop) << "top lifted by " << lift(1);
                EXPECT_EQ(lift(Height - 2) > clearly, lightsBottom) << "bottom lifted by " << lift(Height - 2);
                if (!lightsTop) {
                    // Where a mode does not light a place, the lift must be exactly 0: a glow must
                    // not spill there at all.
                    EXPECT_EQ(lift(1), 0);
                }
                if (!lightsBottom) {
                    EXPECT_EQ(lift(Height - 2), 0);
                }
            }};
}

INSTANTIATE_TEST_SUITE_P(Glow, PaintedFill,
                         ::testing::Values(Glow("None", TGlowMode::gmNone, false, false),
                                           Glow("Gradient", TGlowMode::gmGradient, true, false),
                                           Glow("Radial", TGlowMode::gmRadial, false, true),
                                           Glow("RadialGradient", TGlowMode::gmRadialGradient, true, true)),
                         [](const auto& info) { return info.param.Name; });

// Distinct colours for the two glows show which part each one lights. The top, at row 1, must lean
// red and the bottom, at row 28, must lean blue.
TEST(FillPainter, GlowTakesItsOwnColours) {
    FillLook look;
    look.Color = Grey;
    look.Glow = TGlowMode::gmRadialGradient;
    look.GlowGradientColor = vcl::clRed;
    look.GlowRadialColor = vcl::clBlue;
    const Canvas canvas(Width, Height, Background);
    PaintFill(canvas.DC(), Whole, look);
    const TColor top = canvas.Pixel(Width / 2, 1), bottom = canvas.Pixel(Width / 2, Height - 2);
    EXPECT_GT(GetRValue(top), GetBValue(top)) << "the gradient glow is red";
    EXPECT_GT(GetBValue(bottom), GetRValue(bottom)) << "the radial glow is blue";
}

// --- Shadow, clNone and clipping ---------------------------------------------

TEST(FillPainter, ShadowLiesBelowAndRightAndTheFillGivesWay) {
    FillLook look;
    look.Color = vcl::clWhite;
    // The fill is expected to shrink by the offset to make room for the shadow: the fill ends at
    // (56, 26) and the shadow reaches (59, 29).
    look.ShadowOffset = 3;
    look.ShadowColor = vcl::clBlack;
    const Canvas canvas(Width, Height, Background);
    PaintFill(canvas.DC(), Whole, look);
    EXPECT_EQ(canvas.Pixel(0, 0), vcl::clWhite);
    EXPECT_EQ(canvas.Pixel(Width - 4, Height - 4), vcl::clWhite) << "the fill's last pixel";
    EXPECT_EQ(canvas.Pixel(Width - 1, Height - 1), vcl::clBlack) << "the shadow's last pixel";
    // The shadow is offset by 3 in both directions, so the strip above it at the right edge and
    // the strip left of it at the bottom stay Background.
    EXPECT_EQ(canvas.Pixel(Width - 1, 1), Background) << "above the shadow";
    EXPECT_EQ(canvas.Pixel(1, Height - 1), Background) << "left of the shadow";
}

// With only BorderColor set, the one-pixel border is painted at column 0. Column 1 and the centre
// keep the background, because the fill colour is left at its default.
TEST(FillPainter, BorderAloneLeavesTheInsideAlone) {
    const Canvas canvas(Width, Height, Background);
    FillLook look;
    look.BorderColor = vcl::clBlack;
    PaintFill(canvas.DC(), Whole, look);
    EXPECT_EQ(canvas.Pixel(0, Height / 2), vcl::clBlack);
    EXPECT_EQ(canvas.Pixel(1, Height / 2), Background);
    EXPECT_EQ(canvas.Pixel(Width / 2, Height / 2), Background);
}

TEST(FillPainter, PaintsOnlyInsideTheClippingRegion) {
    const Canvas canvas(Width, Height, Background);
    {
        // The clip is in place only inside this block. The painting asks for the whole area, yet
        // only columns 0 to 29 may change.
        const vcl::ClippedTo leftHalf(canvas.DC(), {0, 0, Width / 2, Height});
        FillLook look;
        look.Color = vcl::clRed;
        look.BorderColor = vcl::clBlack;
        look.Glow = TGlowMode::gmRadialGradient;
        PaintFill(canvas.DC(), Whole, look);
    }
    // Column 29 must change, which shows that something was painted inside the clip. Column 30 and
    // both right-hand corners must stay Background.
    EXPECT_NE(canvas.Pixel(Width / 2 - 1, Height / 2), Background);
    for (const POINT p : {POINT{Width / 2, Height / 2}, POINT{Width - 1, 0}, POINT{Width - 1, Height - 1}})
        EXPECT_EQ(canvas.Pixel(p.x, p.y), Background) << p.x << ", " << p.y;
}

TEST(FillPainter, EmptyAreaPaintsNothing) {
    const Canvas canvas(Width, Height, Background);
    FillLook look;
    look.Color = vcl::clRed;
    look.BorderColor = vcl::clBlack;
    // A zero-width rectangle, and then one whose bottom lies above its top. Neither may paint a
    // single pixel, including the border.
    PaintFill(canvas.DC(), {10, 10, 10, 20}, look);
    PaintFill(canvas.DC(), {10, 10, 20, 5}, look);
    for (int x = 0; x < Width; ++x)
        for (int y = 0; y < Height; ++y) ASSERT_EQ(canvas.Pixel(x, y), Background) << x << ", " << y;
}

}  // namespace
