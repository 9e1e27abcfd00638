// The glow button on a visible form, read from a stored form the way the
// main window holds its test button: the colours of its looks, its border
// and corners, its caption, what counts as a click, when it takes the focus
// and what the keyboard does to it, and when it asks to be repainted.
#include <windows.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Application.h"
#include "ClassInfo.h"
#include "Form.h"
#include "FormLoader.h"
#include "PackUnits.h"
#include "PropertyPath.h"
#include "Snapshot.h"
#include "TextFormParser.h"
#include "buttons/AdvGlowButton.h"

namespace {

using vcl::TColor;

// The main window's test button: place, caption, focus type and its 29
// stored appearance values. Further settings of a test go in at the end.
std::string FormText(const std::string& extraSettings) {
    return R"(object GlowButtonForm: TForm
  Left = 200
  Top = 150
  ClientHeight = 120
  ClientWidth = 300
  Caption = 'Glow button'
  Position = poDesigned
  object AdvGlowButton1: TAdvGlowButton
    Left = 12
    Top = 6
    Width = 138
    Height = 61
    Caption = 'Test HKEY_CURRENT_USER'
    FocusType = ftHot
    NotesFont.Charset = DEFAULT_CHARSET
    NotesFont.Color = clWindowText
    NotesFont.Height = -11
    NotesFont.Name = 'Tahoma'
    NotesFont.Style = []
    TabOrder = 0
    Appearance.BorderColor = 13087391
    Appearance.BorderColorHot = 5819121
    Appearance.BorderColorDown = 3181250
    Appearance.BorderColorChecked = 3181250
    Appearance.Color = 16643823
    Appearance.ColorTo = 15784647
    Appearance.ColorChecked = 14285309
    Appearance.ColorCheckedTo = 7131391
    Appearance.ColorDisabled = 15921906
    Appearance.ColorDisabledTo = 15921906
    Appearance.ColorDown = 7131391
    Appearance.ColorDownTo = 8122111
    Appearance.ColorHot = 9102333
    Appearance.ColorHotTo = 14285309
    Appearance.ColorMirror = 15784647
    Appearance.ColorMirrorTo = 15784647
    Appearance.ColorMirrorHot = 14285309
    Appearance.ColorMirrorHotTo = 9102333
    Appearance.ColorMirrorDown = 8122111
    Appearance.ColorMirrorDownTo = 7131391
    Appearance.ColorMirrorChecked = 7131391
    Appearance.ColorMirrorCheckedTo = 7131391
    Appearance.ColorMirrorDisabled = 11974326
    Appearance.ColorMirrorDisabledTo = 15921906
    Appearance.GradientHot = ggVertical
    Appearance.GradientMirrorHot = ggVertical
    Appearance.GradientDown = ggVertical
    Appearance.GradientMirrorDown = ggVertical
    Appearance.GradientChecked = ggVertical
)" + extraSettings +
           R"(
  end
end
)";
}

constexpr TColor NormalBorder = 13087391;

// The button's client area, painted through WM_PRINTCLIENT, kept as its pixels.
class Snapshot {
public:
    explicit Snapshot(HWND window) {
        const testsupport::Snapshot shot(*vcl::TWinControl::FindControl(window));
        FWidth = shot.Width();
        FHeight = shot.Height();
        for (int y = 0; y < FHeight; ++y)
            for (int x = 0; x < FWidth; ++x) FPixels.push_back(vcl::ColorToRGB(shot.Pixel(x, y)));
    }

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    COLORREF At(int x, int y) const { return FPixels.at(static_cast<size_t>(y * FWidth + x)); }
    // The centre pixel of each edge.
    std::vector<POINT> EdgeCentres() const {
        return {{FWidth / 2, 0}, {FWidth / 2, FHeight - 1}, {0, FHeight / 2}, {FWidth - 1, FHeight / 2}};
    }
    std::vector<POINT> Corners() const {
        return {{0, 0}, {FWidth - 1, 0}, {0, FHeight - 1}, {FWidth - 1, FHeight - 1}};
    }
    bool operator==(const Snapshot&) const = default;

private:
    int FWidth = 0, FHeight = 0;
    std::vector<COLORREF> FPixels;
};

// A sample a little inside a gradient's end lies within this many levels of the end colour.
constexpr int GradientTolerance = 8;

::testing::AssertionResult Near(COLORREF actual, TColor expected, int tolerance) {
    const COLORREF want = vcl::ColorToRGB(expected);
    const int difference =
        std::max({std::abs(GetRValue(actual) - GetRValue(want)), std::abs(GetGValue(actual) - GetGValue(want)),
                  std::abs(GetBValue(actual) - GetBValue(want))});
    if (difference <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << int(GetRValue(actual)) << ", " << int(GetGValue(actual)) << ", "
                                         << int(GetBValue(actual)) << ") is " << difference << " levels from ("
                                         << int(GetRValue(want)) << ", " << int(GetGValue(want)) << ", "
                                         << int(GetBValue(want)) << ")";
}

bool IsText(COLORREF pixel) { return GetRValue(pixel) + GetGValue(pixel) + GetBValue(pixel) < 300; }

// Where the caption's dark pixels lie inside the border.
struct TextInk {
    int Lines = 0;
    RECT Box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
};

// An underscore lies up to two blank rows below the letters of its line;
// further apart, rows of ink belong to separate lines.
constexpr int MaxBlankRowsWithinLine = 2;

TextInk FindText(const Snapshot& shot) {
    TextInk ink;
    int lastInkRow = INT_MIN / 2;
    for (int y = 1; y < shot.Height() - 1; ++y) {
        bool rowHasInk = false;
        for (int x = 1; x < shot.Width() - 1; ++x) {
            if (!IsText(shot.At(x, y))) continue;
            rowHasInk = true;
            ink.Box = {std::min<LONG>(ink.Box.left, x), std::min<LONG>(ink.Box.top, y),
                       std::max<LONG>(ink.Box.right, x), std::max<LONG>(ink.Box.bottom, y)};
        }
        if (!rowHasInk) continue;
        if (y - lastInkRow - 1 > MaxBlankRowsWithinLine) ++ink.Lines;
        lastInkRow = y;
    }
    return ink;
}

struct MouseEvent {
    UINT Msg;
    int X, Y;
};

constexpr MouseEvent PressInside{WM_LBUTTONDOWN, 20, 20};
constexpr MouseEvent ReleaseInside{WM_LBUTTONUP, 30, 30};
constexpr MouseEvent MoveInside{WM_MOUSEMOVE, 60, 30};
constexpr MouseEvent MoveOff{WM_MOUSEMOVE, 200, 30};

class GlowButtonTest : public ::testing::Test {
protected:
    void Load(const std::string& extraSettings = {}) {
        pack::RegisterPackClasses();
        FForm.reset(new vcl::TForm(nullptr));
        classes::ReadRootComponent(*FForm, classes::ParseTextForm(FormText(extraSettings), {}));
        FButton = dynamic_cast<pack::TAdvGlowButton*>(FForm->FindComponent("AdvGlowButton1"));
        if (!FButton) throw std::logic_error("the test form holds no glow button");
        FButton->SetOnClick([this](classes::TObject*) { ++FClicks; });
        FForm->Show();
    }

    HWND Button() const { return FButton->Handle(); }

    void Send(const MouseEvent& event) const {
        const WPARAM keys = event.Msg == WM_LBUTTONDOWN || event.Msg == WM_LBUTTONDBLCLK ? MK_LBUTTON : 0;
        SendMessageW(Button(), event.Msg, keys, MAKELPARAM(event.X, event.Y));
    }
    void Send(const std::vector<MouseEvent>& events) const {
        for (const MouseEvent& event : events) Send(event);
    }

    // A key pressed and released where the keyboard focus is, through the application's message loop.
    void PressKey(WPARAM key) const {
        HWND target = GetFocus() ? GetFocus() : FForm->Handle();
        PostMessageW(target, WM_KEYDOWN, key, 1);
        PostMessageW(target, WM_KEYUP, key, 0xC0000001);
        vcl::Application->ProcessMessages();
    }

    std::unique_ptr<vcl::TForm> FForm;
    pack::TAdvGlowButton* FButton = nullptr;
    int FClicks = 0;
};

// --- Looks ---------------------------------------------------------------------

struct LookCase {
    const char* Name;
    const char* Settings;
    std::vector<MouseEvent> Events;
    TColor Top;                    // just below the top border: the gradient's first colour
    std::optional<TColor> Bottom;  // just above the bottom border: the mirror gradient's last colour
    TColor Border;
};

class GlowButtonLooks : public GlowButtonTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(GlowButtonLooks, FaceAndBorderTakeTheLooksColours) {
    const LookCase& look = GetParam();
    Load(look.Settings);
    Send(look.Events);
    const Snapshot shot(Button());
    EXPECT_TRUE(Near(shot.At(shot.Width() / 2, 2), look.Top, GradientTolerance)) << "top";
    if (look.Bottom) {
        EXPECT_TRUE(Near(shot.At(shot.Width() / 2, shot.Height() - 3), *look.Bottom, GradientTolerance)) << "bottom";
    }
    for (const POINT& p : shot.EdgeCentres())
        EXPECT_TRUE(Near(shot.At(p.x, p.y), look.Border, 0)) << "border at " << p.x << ", " << p.y;
}

INSTANTIATE_TEST_SUITE_P(
    Looks, GlowButtonLooks,
    ::testing::Values(
        LookCase{"Normal", "", {}, 16643823, 15784647, NormalBorder},
        LookCase{"PointerOver", "", {MoveInside}, 9102333, 9102333, 5819121},
        LookCase{"PointerLeftAgain", "", {MoveInside, {WM_MOUSELEAVE, 0, 0}}, 16643823, 15784647, NormalBorder},
        LookCase{"Pressed", "", {PressInside}, 7131391, 7131391, 3181250},
        LookCase{"PressedAndDraggedOff", "", {PressInside, MoveOff}, 16643823, 15784647, NormalBorder},
        // The disabled mirror is radial, so its last colour lies only in the corners.
        LookCase{"Disabled", "Enabled = False", {}, 15921906, std::nullopt, 8421504}),
    [](const auto& info) { return std::string(info.param.Name); });

struct CornerCase {
    const char* Name;
    const char* Settings;
    bool Cut;
};

class GlowButtonCorners : public GlowButtonTest, public ::testing::WithParamInterface<CornerCase> {};

TEST_P(GlowButtonCorners, RoundedCornersShowTheParentAndEdgesKeepTheBorder) {
    Load(GetParam().Settings);
    const Snapshot shot(Button());
    const TColor corner = GetParam().Cut ? FForm->Color() : NormalBorder;
    for (const POINT& p : shot.Corners())
        EXPECT_TRUE(Near(shot.At(p.x, p.y), corner, 0)) << "corner at " << p.x << ", " << p.y;
    for (const POINT& p : shot.EdgeCentres())
        EXPECT_TRUE(Near(shot.At(p.x, p.y), NormalBorder, 0)) << "border at " << p.x << ", " << p.y;
}

INSTANTIATE_TEST_SUITE_P(Corners, GlowButtonCorners,
                         ::testing::Values(CornerCase{"Rounded", "", true},
                                           CornerCase{"Square", "Rounded = False", false}),
                         [](const auto& info) { return std::string(info.param.Name); });

// A face without a mirror takes the gradient over its whole height. From red
// to blue, each direction shades the corners and the centre its own way.
struct DirectionCase {
    const char* Name;
    // How far from red toward blue, 0 to 1, a few pixels inside each corner and at the centre.
    double TopLeft, TopRight, BottomLeft, BottomRight, Centre;
};

class GlowButtonGradients : public GlowButtonTest, public ::testing::WithParamInterface<DirectionCase> {};

TEST_P(GlowButtonGradients, RunInTheStoredDirection) {
    const DirectionCase& direction = GetParam();
    Load(std::string("    ShowCaption = False\n    Appearance.ColorMirror = clNone\n"
                     "    Appearance.Color = clRed\n    Appearance.ColorTo = clBlue\n    Appearance.Gradient = ") +
         direction.Name);
    const Snapshot shot(Button());
    // Three pixels in from the edges, clear of the border and the cut corners.
    const int left = 3, top = 3, right = shot.Width() - 4, bottom = shot.Height() - 4;
    const struct {
        const char* Where;
        int X, Y;
        double Share;
    } samples[] = {
        {"top left", left, top, direction.TopLeft},
        {"top right", right, top, direction.TopRight},
        {"bottom left", left, bottom, direction.BottomLeft},
        {"bottom right", right, bottom, direction.BottomRight},
        {"centre", shot.Width() / 2, shot.Height() / 2, direction.Centre},
    };
    // Red and blue lie 255 levels apart; three pixels off a gradient's end stay within a tenth of that.
    constexpr int tolerance = 25;
    for (const auto& sample : samples) {
        const TColor expected = testsupport::Blend(vcl::clRed, vcl::clBlue, static_cast<int>(sample.Share * 255));
        EXPECT_TRUE(Near(shot.At(sample.X, sample.Y), expected, tolerance)) << sample.Where;
    }
}

INSTANTIATE_TEST_SUITE_P(Directions, GlowButtonGradients,
                         ::testing::Values(DirectionCase{"ggVertical", 0, 0, 1, 1, 0.5},
                                           DirectionCase{"ggDiagonalForward", 0, 0.5, 0.5, 1, 0.5},
                                           DirectionCase{"ggDiagonalBackward", 0.5, 0, 1, 0.5, 0.5},
                                           DirectionCase{"ggRadial", 1, 1, 1, 1, 0}),
                         [](const auto& info) { return std::string(info.param.Name); });

// --- Caption -------------------------------------------------------------------

struct CaptionCase {
    const char* Name;
    const char* Settings;
    int Lines;
};

class GlowButtonCaption : public GlowButtonTest, public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(GlowButtonCaption, IsCentredAndBreaksWhereItDoesNotFit) {
    Load(GetParam().Settings);
    const TextInk ink = FindText(Snapshot(Button()));
    EXPECT_EQ(ink.Lines, GetParam().Lines);
    if (GetParam().Lines == 0) return;
    // The ink's box centres on the button's centre, give or take the letters' own spacing.
    constexpr int slack = 4;
    EXPECT_NEAR((ink.Box.left + ink.Box.right) / 2.0, FButton->Width() / 2.0, slack);
    EXPECT_NEAR((ink.Box.top + ink.Box.bottom) / 2.0, FButton->Height() / 2.0, slack);
}

INSTANTIATE_TEST_SUITE_P(Captions, GlowButtonCaption,
                         ::testing::Values(CaptionCase{"WrappedOntoTwoLines", "", 2},
                                           CaptionCase{"OnOneLineWithoutWordWrap", "WordWrap = False", 1},
                                           CaptionCase{"NotShown", "ShowCaption = False", 0}),
                         [](const auto& info) { return std::string(info.param.Name); });

// --- Clicks --------------------------------------------------------------------

struct ClickCase {
    const char* Name;
    std::vector<MouseEvent> Events;
    int Clicks;
};

class GlowButtonClicks : public GlowButtonTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(GlowButtonClicks, CountOnlyReleasesInsideAfterAPress) {
    Load();
    Send(GetParam().Events);
    EXPECT_EQ(FClicks, GetParam().Clicks);
    EXPECT_NE(GetCapture(), Button());
}

INSTANTIATE_TEST_SUITE_P(
    Mouse, GlowButtonClicks,
    ::testing::Values(ClickCase{"ReleasedInside", {PressInside, ReleaseInside}, 1},
                      ClickCase{"ReleasedRightOfIt", {PressInside, {WM_LBUTTONUP, 200, 30}}, 0},
                      ClickCase{"ReleasedAboveIt", {PressInside, {WM_LBUTTONUP, 30, -4}}, 0},
                      ClickCase{"DraggedOffAndBack", {PressInside, MoveOff, MoveInside, ReleaseInside}, 1},
                      ClickCase{
                          "DoubleClicked", {PressInside, ReleaseInside, {WM_LBUTTONDBLCLK, 20, 20}, ReleaseInside}, 2},
                      ClickCase{"ReleasedWithoutAPress", {ReleaseInside}, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(GlowButtonTest, PressCapturesThePointerUntilTheRelease) {
    Load();
    Send(PressInside);
    EXPECT_EQ(GetCapture(), Button());
    Send(MoveOff);
    EXPECT_EQ(GetCapture(), Button());
    Send(ReleaseInside);
    EXPECT_NE(GetCapture(), Button());
}

// --- Focus and keyboard ----------------------------------------------------------

struct FocusCase {
    const char* Name;
    const char* Settings;
    bool FocusedByPress;
    int ClicksFromKeys;  // from Tab, Enter and Space, one after the other
};

class GlowButtonFocus : public GlowButtonTest, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(GlowButtonFocus, PressFocusesOnlyATabStopAndOnlySpaceClicksIt) {
    Load(GetParam().Settings);
    SetForegroundWindow(FForm->Handle());
    FForm->SetFocus();
    // Only an active window's controls can take the focus; a display that gives
    // the test form no activation cannot show a tab stop taking it.
    if (GetParam().FocusedByPress && GetActiveWindow() != FForm->Handle())
        GTEST_SKIP() << "the test form could not be made the active window";
    Send({PressInside, MoveOff, {WM_LBUTTONUP, 200, 30}});
    ASSERT_EQ(FClicks, 0);
    EXPECT_EQ(FButton->Focused(), GetParam().FocusedByPress);

    for (WPARAM key : {VK_TAB, VK_RETURN, VK_SPACE}) PressKey(key);

    if (GetParam().FocusedByPress && GetActiveWindow() != FForm->Handle())
        GTEST_SKIP() << "the display took the activation away from the test form";
    EXPECT_EQ(FClicks, GetParam().ClicksFromKeys);
    EXPECT_EQ(FButton->Focused(), GetParam().FocusedByPress);
}

INSTANTIATE_TEST_SUITE_P(TabStop, GlowButtonFocus,
                         ::testing::Values(FocusCase{"Off", "", false, 0}, FocusCase{"On", "TabStop = True", true, 1}),
                         [](const auto& info) { return std::string(info.param.Name); });

// With the focus the button is drawn as the focus type says: in its hot look
// or its normal one, with a focus frame or without.
struct FocusTypeCase {
    const char* Name;
    bool LooksHot;
    bool Framed;
};

class GlowButtonFocusType : public GlowButtonTest, public ::testing::WithParamInterface<FocusTypeCase> {};

TEST_P(GlowButtonFocusType, DecidesHowTheFocusShows) {
    Load(std::string("    FocusType = ") + GetParam().Name);
    const Snapshot normal(Button());
    Send(MoveInside);
    const Snapshot hot(Button());
    SendMessageW(Button(), WM_MOUSELEAVE, 0, 0);
    FButton->SetFocus();
    ASSERT_TRUE(FButton->Focused());
    const Snapshot focused(Button());

    const Snapshot& look = GetParam().LooksHot ? hot : normal;
    EXPECT_TRUE(Near(focused.At(focused.Width() / 2, 2), vcl::TColor(look.At(look.Width() / 2, 2)), 0));
    EXPECT_EQ(focused == look, !GetParam().Framed);
}

INSTANTIATE_TEST_SUITE_P(FocusTypes, GlowButtonFocusType,
                         ::testing::Values(FocusTypeCase{"ftBorder", false, true}, FocusTypeCase{"ftHot", true, false},
                                           FocusTypeCase{"ftHotBorder", true, true},
                                           FocusTypeCase{"ftNone", false, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

// --- Repainting ----------------------------------------------------------------

struct ChangeCase {
    const char* Name;
    std::function<void(pack::TAdvGlowButton&)> Change;
    bool Repaints;
};

class GlowButtonRepaint : public GlowButtonTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(GlowButtonRepaint, FollowsChangesThatShow) {
    Load();
    UpdateWindow(FForm->Handle());
    ValidateRect(Button(), nullptr);
    ASSERT_FALSE(GetUpdateRect(Button(), nullptr, FALSE));
    GetParam().Change(*FButton);
    EXPECT_EQ(GetUpdateRect(Button(), nullptr, FALSE) != FALSE, GetParam().Repaints);
}

// Sets a stored Boolean of the button as a stored form sets it.
void SetStored(pack::TAdvGlowButton& button, const char* name, bool value) {
    classes::AssignPropertyPath(button, name, classes::FormValue::Boolean(value));
}

void StoreAppearanceColor(pack::TAdvGlowButton& button, TColor color) {
    pack::TGlowButtonAppearance& appearance = *button.Appearance();
    appearance.ClassInfo().FindProperty("Color")->Assign(appearance, classes::FormValue::Int(color));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, GlowButtonRepaint,
    ::testing::Values(
        ChangeCase{"AppearanceAssigned",
                   [](pack::TAdvGlowButton& b) { b.Appearance()->Assign(pack::TGlowButtonAppearance()); }, true},
        ChangeCase{"AppearanceColourStored", [](pack::TAdvGlowButton& b) { StoreAppearanceColor(b, vcl::clRed); },
                   true},
        ChangeCase{"AppearanceColourStoredAgain", [](pack::TAdvGlowButton& b) { StoreAppearanceColor(b, 16643823); },
                   false},
        ChangeCase{"CaptionChanged", [](pack::TAdvGlowButton& b) { b.SetCaption("Again"); }, true},
        ChangeCase{"FontChanged", [](pack::TAdvGlowButton& b) { b.Font()->SetHeight(-15); }, true},
        ChangeCase{"WordWrapSwitchedOff", [](pack::TAdvGlowButton& b) { SetStored(b, "WordWrap", false); }, true},
        ChangeCase{"RoundedSwitchedOff", [](pack::TAdvGlowButton& b) { SetStored(b, "Rounded", false); }, true},
        ChangeCase{"RoundedKeptOn", [](pack::TAdvGlowButton& b) { SetStored(b, "Rounded", true); }, false},
        ChangeCase{"Disabled", [](pack::TAdvGlowButton& b) { b.SetEnabled(false); }, true}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
