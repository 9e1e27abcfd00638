// The application button read from a stored form: where the ribbon's style
// places it, whom it tells of the style, what its links do, and the pixels of
// its looks in the scenic Office 2010 mode.
#include <windows.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

#include "PropertyPath.h"
#include "Snapshot.h"
#include "StylerTestForm.h"
#include "buttons/AdvShapeButton.h"
#include "previewmenu/AdvPreviewMenu.h"
#include "previewmenu/AdvPreviewMenuOfficeStyler.h"

namespace stylers_test {
namespace {

using pack::TAdvShapeButton;
using vcl::TColor;

// The style as an int, the form in which ChangeStyle takes it and StyleProbe records it.
constexpr int tsOffice2010Blue = static_cast<int>(pack::TTMSStyle::tsOffice2010Blue);

// Left, top, width and height.
std::array<int, 4> Bounds(const vcl::TControl& control) {
    // In the order the placement expectations use, e.g. {0, 30, 55, 24}.
    return {control.Left(), control.Top(), control.Width(), control.Height()};
}

// The application button as the main window stores it, on a stand-in for the
// pager, away from the place the style gives it, with its preview menu and
// its frame.
constexpr char ButtonForm[] = R"(object StylerTestForm: TStylerTestForm
  Left = 0
  Top = 0
  Width = 400
  Height = 300
  object AdvPreviewMenuOfficeStyler1: TAdvPreviewMenuOfficeStyler
  end
  object AdvPreviewMenu1: TAdvPreviewMenu
    Styler = AdvPreviewMenuOfficeStyler1
  end
  object Pager: TTestCaptionHost
    Left = 0
    Top = 0
    Width = 400
    Height = 150
    object AdvShapeButton1: TAdvShapeButton
      Left = 10
      Top = 5
      Width = 40
      Height = 20
      Appearance.Shape = bsOrb
      Appearance.BorderColor = 10569759
      Appearance.BorderColorDown = 10569759
      Appearance.Color = 14318910
      Appearance.ColorTo = 11690024
      Appearance.ColorDown = 14318910
      Appearance.ColorDownTo = 11690024
      Appearance.ColorHot = 14515779
      Appearance.ColorHotTo = 12347186
      Appearance.InnerBorderColor = 15042372
      Appearance.InnerBorderColorDown = 15042372
      Appearance.InnerBorderColorHot = 15966549
      AdvPreviewMenu = AdvPreviewMenu1
      ParentFont = False
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWhite
      Font.Height = -11
      Font.Name = 'Tahoma'
      Font.Style = []
      TabOrder = 7
      Text = 'File'
      Version = '1.0.0.0'
      Frame = TMSFrame2
    end
  end
  object TMSFrame2: TTestFrame
    Left = 0
    Top = 150
    Width = 400
    Height = 100
    object StyleProbe1: TStyleProbe
    end
  end
end
)";

// Each test reads its own copy of ButtonForm in SetUp. Button and Pager look components up by
// their stored names in that form.
class ShapeButton : public PackSwitchesTest {
protected:
    void SetUp() override { Form = ReadTestForm(ButtonForm); }
    TAdvShapeButton& Button() const { return Form->Get<TAdvShapeButton>("AdvShapeButton1"); }
    TTestCaptionHost& Pager() const { return Form->Get<TTestCaptionHost>("Pager"); }

    // Owns the read form. Assigning a new one destroys the previous form and every component in
    // it.
    std::unique_ptr<TStylerTestForm> Form;
};

TEST_F(ShapeButton, KeepsItsStoredSettings) {
    const TAdvShapeButton& button = Button();
    EXPECT_EQ(button.Caption(), "File");
    EXPECT_EQ(button.TabOrder(), 7);
    EXPECT_FALSE(button.TabStop());
    EXPECT_FALSE(button.ParentFont());
    EXPECT_EQ(button.Font()->Color(), vcl::clWhite);
    EXPECT_EQ(button.Appearance()->Shape(), pack::TAdvButtonShape::bsOrb);
    // BorderColorHot is not in the form, so the hot border keeps the class default, the same value
    // the hot look case below expects.
    EXPECT_EQ(button.Appearance()->Look(pack::ShapeButtonState::Hot).BorderColor, 13993796)
        << "the class default, not stored";
    EXPECT_EQ(button.Version(), "5.0.1.2");
}

// When the caption is shown the button goes 3 pixels below it (27 gives 30, 40 gives 43). Without
// a caption it goes to 3. It always ends at Left 0, 55 by 24, with a rectangle shape.
TEST_F(ShapeButton, ChangeStylePlacesItBelowThePagersCaptionArea) {
    struct PlaceCase {
        const char* Name;
        bool CaptionShown;
        int CaptionHeight;
        int Top;
    };
    const PlaceCase cases[] = {
        {"caption of 27", true, 27, 30},
        {"caption of 40", true, 40, 43},
        {"no caption", false, 27, 3},
    };
    for (const PlaceCase& c : cases) {
        Pager().ShowsCaption = c.CaptionShown;
        Pager().CaptionAreaHeight = c.CaptionHeight;
        // The stored bounds are restored before each case so the placement can't simply be left
        // over from the previous case.
        Button().SetBounds(10, 5, 40, 20);
        Button().ChangeStyle(true, tsOffice2010Blue);
        EXPECT_EQ(Bounds(Button()), (std::array{0, c.Top, 55, 24})) << c.Name;
        EXPECT_EQ(Button().Appearance()->Shape(), pack::TAdvButtonShape::bsRectangle) << c.Name;
    }
}

// A parent with no caption area gives Top 30, the same as a caption height of 27.
TEST_F(ShapeButton, ChangeStyleOnAParentWithoutCaptionAreaTakesTheRibbonsUsualOne) {
    // Owned by the form, so it is freed along with it.
    auto* plain = new TTestFrame(Form.get());
    plain->SetParent(Form.get());
    Button().SetParent(plain);
    Button().ChangeStyle(true, tsOffice2010Blue);
    EXPECT_EQ(Bounds(Button()), (std::array{0, 30, 55, 24}));
}

// ShowMenuShape follows the global Office 2010 switch at the time ChangeStyle runs. It is shown
// only while the switch is off.
TEST_F(ShapeButton, ChangeStyleShowsTheMenuMarkOnlyWithoutTheOffice2010Look) {
    for (const bool office2010 : {true, false}) {
        pack::SetOffice2010Look(office2010);
        Button().ChangeStyle(true, tsOffice2010Blue);
        EXPECT_EQ(Button().ShowMenuShape(), !office2010) << "Office 2010 look " << office2010;
    }
}

// For tsOffice2010Blue the preview menu's styler is set to psWindows7. Each control on the linked
// frame gets exactly one (true, style) call.
TEST_F(ShapeButton, ChangeStyleReachesThePreviewMenusStylerAndTheFramesControls) {
    Button().ChangeStyle(true, tsOffice2010Blue);
    EXPECT_EQ(Form->Get<pack::TAdvPreviewMenuOfficeStyler>("AdvPreviewMenuOfficeStyler1").Style(),
              pack::TPreviewMenuStyle::psWindows7);
    EXPECT_EQ(Form->Get<TStyleProbe>("StyleProbe1").Changes,
              (std::vector<std::pair<bool, int>>{{true, tsOffice2010Blue}}));
}

// The frame starts hidden because the form links it to the button through Frame. Unlinking shows
// it and also stops style changes from reaching its controls.
TEST_F(ShapeButton, LinkingTheFrameHidesItAndUnlinkingShowsItAgain) {
    auto& frame = Form->Get<TTestFrame>("TMSFrame2");
    EXPECT_FALSE(frame.Visible());
    Button().SetFrame(nullptr);
    EXPECT_TRUE(frame.Visible());
    Button().ChangeStyle(true, tsOffice2010Blue);
    EXPECT_TRUE(Form->Get<TStyleProbe>("StyleProbe1").Changes.empty()) << "an unlinked frame is told nothing";
}

// Deleting a linked component must clear the button's link to it, so the button keeps no pointer
// to a freed object.
TEST_F(ShapeButton, DestroyingALinkedComponentClearsTheLink) {
    delete &Form->Get<pack::TAdvPreviewMenu>("AdvPreviewMenu1");
    EXPECT_EQ(Button().AdvPreviewMenu(), nullptr);
    delete &Form->Get<TTestFrame>("TMSFrame2");
    EXPECT_EQ(Button().Frame(), nullptr);
}

// The press is always at (10, 10). Only the release point decides: at x = -20 it falls outside the
// button and no click fires.
TEST_F(ShapeButton, APressReleasedOverTheButtonClicksIt) {
    struct ReleaseCase {
        const char* Name;
        POINT Release;
        bool Clicks;
    };
    const ReleaseCase cases[] = {{"over the button", {10, 10}, true}, {"beside it", {-20, 10}, false}};
    for (const ReleaseCase& c : cases) {
        bool clicked = false;
        // A new handler for each case, so that each case's `clicked` starts false.
        Button().SetOnClick([&clicked](classes::TObject*) { clicked = true; });
        const HWND window = Button().Handle();
        SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
        SendMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(c.Release.x, c.Release.y));
        EXPECT_EQ(clicked, c.Clicks) << c.Name;
    }
}

using testsupport::Snapshot;

// TColor holds red in its low byte, so masking with 0xFF yields the red channel.
int Red(TColor color) { return color & 0xFF; }

TEST_F(ShapeButton, ItsLooksInTheScenicOffice2010Mode) {
    struct LookCase {
        const char* Name;
        UINT Message;  // what puts the button in the look, or 0
        TColor Outer, Inner, BodyTop;
        bool Glow;
    };
    // The hot outer border 13993796 is the class default, while the other colours are the stored
    // ones. Only the down look has no glow.
    const LookCase cases[] = {
        {"normal", 0, 10569759, 15042372, 14318910, true},
        {"hot", WM_MOUSEMOVE, 13993796, 15966549, 14515779, true},
        {"down", WM_LBUTTONDOWN, 10569759, 15042372, 14318910, false},
    };
    pack::SetOffice2010Look(true);
    pack::SetScenicRibbon(true);
    for (const LookCase& c : cases) {
        // Each case reads a fresh form, so mouse state left by the previous case's message can't
        // change this look.
        Form = ReadTestForm(ButtonForm);
        TAdvShapeButton& button = Button();
        button.ChangeStyle(true, tsOffice2010Blue);
        // (27, 12) is the centre of the 55-by-24 button that ChangeStyle leaves.
        if (c.Message) SendMessageW(button.Handle(), c.Message, 0, MAKELPARAM(27, 12));
        const Snapshot shot(button);
        // Columns 0 and 54 are the outermost pixels of the 55-pixel width, and column 1 is just
        // inside them.
        EXPECT_EQ(shot.Pixel(0, 12), c.Outer) << c.Name << ": outer border";
        EXPECT_EQ(shot.Pixel(54, 12), c.Outer) << c.Name << ": outer border";
        EXPECT_EQ(shot.Pixel(1, 12), c.Inner) << c.Name << ": inner border";
        EXPECT_TRUE(testsupport::ColorNear(shot.Pixel(27, 2), c.BodyTop, 8))
            << c.Name << ": body near the top " << shot.Pixel(27, 2);
        // The glow lightens the lower centre; without it a row is one colour across.
        const int lift = Red(shot.Pixel(27, 20)) - Red(shot.Pixel(3, 20));
        EXPECT_EQ(lift > 10, c.Glow) << c.Name << ": the lower centre is lighter by " << lift;
    }
}

// Only needs at least one near-white pixel within columns 15–39 and rows 6–17. The loose tolerance
// of 40 accepts pixels that are not pure white.
TEST_F(ShapeButton, ItsTextIsWrittenInTheFontsColour) {
    pack::SetOffice2010Look(true);
    pack::SetScenicRibbon(true);
    Button().ChangeStyle(true, tsOffice2010Blue);
    const Snapshot shot(Button());
    int white = 0;
    for (int y = 6; y < 18; ++y)
        for (int x = 15; x < 40; ++x)
            if (testsupport::ColorNear(shot.Pixel(x, y), vcl::clWhite, 40)) ++white;
    EXPECT_GT(white, 0) << "the text \"File\" in white";
}

// Every stored colour name of the application button reaches its own look's
// value and no other: the hot and down looks name their lower gradient
// "ColorHotMirror", the others "ColorMirrorDisabled".
TEST(ShapeButtonAppearance, EachStoredColourNameSetsOnlyItsOwnValue) {
    using pack::ShapeButtonState;
    using pack::TStateLook;
    struct NameCase {
        const char* Name;
        ShapeButtonState State;
        // A pointer to member, so one table can name both the look and the field within it.
        TColor TStateLook::*Member;
    };
    constexpr ShapeButtonState Normal = ShapeButtonState::Normal, Hot = ShapeButtonState::Hot,
                               Down = ShapeButtonState::Down, Disabled = ShapeButtonState::Disabled;
    // 24 names: six colour fields for each of the four looks.
    const NameCase names[] = {
        {"BorderColor", Normal, &TStateLook::BorderColor},
        {"BorderColorHot", Hot, &TStateLook::BorderColor},
        {"BorderColorDown", Down, &TStateLook::BorderColor},
        {"BorderColorDisabled", Disabled, &TStateLook::BorderColor},
        {"InnerBorderColor", Normal, &TStateLook::InnerBorderColor},
        {"InnerBorderColorHot", Hot, &TStateLook::InnerBorderColor},
        {"InnerBorderColorDown", Down, &TStateLook::InnerBorderColor},
        {"InnerBorderColorDisabled", Disabled, &TStateLook::InnerBorderColor},
        {"Color", Normal, &TStateLook::Color},
        {"ColorTo", Normal, &TStateLook::ColorTo},
        {"ColorHot", Hot, &TStateLook::Color},
        {"ColorHotTo", Hot, &TStateLook::ColorTo},
        {"ColorDown", Down, &TStateLook::Color},
        {"ColorDownTo", Down, &TStateLook::ColorTo},
        {"ColorDisabled", Disabled, &TStateLook::Color},
        {"ColorDisabledTo", Disabled, &TStateLook::ColorTo},
        {"ColorMirror", Normal, &TStateLook::ColorMirror},
        {"ColorMirrorTo", Normal, &TStateLook::ColorMirrorTo},
        {"ColorHotMirror", Hot, &TStateLook::ColorMirror},
        {"ColorHotMirrorTo", Hot, &TStateLook::ColorMirrorTo},
        {"ColorDownMirror", Down, &TStateLook::ColorMirror},
        {"ColorDownMirrorTo", Down, &TStateLook::ColorMirrorTo},
        {"ColorMirrorDisabled", Disabled, &TStateLook::ColorMirror},
        {"ColorMirrorDisabledTo", Disabled, &TStateLook::ColorMirrorTo},
    };
    constexpr TColor Marker = 0x123456;
    for (const NameCase& set : names) {
        pack::TShapeButtonAppearance appearance;
        // Goes through the stored name alone, the same path a stored "Appearance.<name>" line
        // reaches.
        classes::AssignPropertyPath(appearance, set.Name, classes::FormValue::Int(Marker));
        for (const NameCase& read : names) {
            // Exactly the pair that was set must hold Marker. This relies on no default colour
            // equalling 0x123456.
            const bool marked = appearance.Look(read.State).*read.Member == Marker;
            EXPECT_EQ(marked, read.State == set.State && read.Member == set.Member)
                << set.Name << " as seen through " << read.Name;
        }
    }
}

}  // namespace
}  // namespace stylers_test
