// The preview menu styler read from a stored form: its Windows 7 preset,
// written after the stored values, in the scenic ribbon mode and outside it;
// and the preview menu, which passes style changes on to it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "StylerTestForm.h"
#include "previewmenu/AdvPreviewMenu.h"
#include "previewmenu/AdvPreviewMenuItem.h"
#include "previewmenu/AdvPreviewMenuOfficeStyler.h"

namespace stylers_test {
namespace {

using pack::TAdvPreviewMenuOfficeStyler;
using pack::TGlowButtonState;
using pack::TPreviewMenuStyle;
using vcl::TColor;

// One property of the Windows 7 preset. Path is written into the stored form text, Read fetches
// the live value from a styler, and Scenic and Plain are the preset's values in the scenic ribbon
// mode and outside it.
struct Windows7Case {
    const char* Path;
    std::function<TColor(const TAdvPreviewMenuOfficeStyler&)> Read;
    TColor Scenic;  // what the stored form holds
    TColor Plain;   // what is in effect outside the scenic ribbon mode
};

// The table is a function-local static, built on first call and then shared by every test, and
// returned by reference.
const std::vector<Windows7Case>& Windows7Cases() {
    using S = const TAdvPreviewMenuOfficeStyler&;
    // Helpers so each lambda below picks an appearance state in one call; button entries read only
    // the Normal state.
    auto item = [](S s, TGlowButtonState state) { return s.MenuItemAppearance()->Look(state); };
    auto button = [](S s) { return s.ButtonAppearance()->Look(TGlowButtonState::Normal); };
    static const std::vector<Windows7Case> cases = {
        {"MenuItemAppearance.TextColor", [=](S s) { return item(s, TGlowButtonState::Normal).TextColor; }, 6570533, 0},
        {"MenuItemAppearance.TextColorHot", [=](S s) { return item(s, TGlowButtonState::Hot).TextColor; }, 6570533, 0},
        {"MenuItemAppearance.TextColorDown", [=](S s) { return item(s, TGlowButtonState::Down).TextColor; }, 6570533,
         0},
        {"MenuItemAppearance.TextColorChecked", [=](S s) { return item(s, TGlowButtonState::Checked).TextColor; },
         vcl::clBlack, vcl::clBlack},
        {"MenuItemAppearance.TextColorDisabled", [=](S s) { return item(s, TGlowButtonState::Disabled).TextColor; },
         vcl::clGray, vcl::clGray},
        {"MenuItemAppearance.Color", [=](S s) { return item(s, TGlowButtonState::Normal).Color; }, vcl::clNone,
         vcl::clNone},
        {"MenuItemAppearance.ColorTo", [=](S s) { return item(s, TGlowButtonState::Normal).ColorTo; }, vcl::clNone,
         vcl::clNone},
        {"MenuItemAppearance.ColorMirror", [=](S s) { return item(s, TGlowButtonState::Normal).ColorMirror; },
         vcl::clNone, vcl::clNone},
        {"MenuItemAppearance.ColorMirrorTo", [=](S s) { return item(s, TGlowButtonState::Normal).ColorMirrorTo; },
         vcl::clNone, vcl::clNone},
        {"MenuItemAppearance.BorderColor", [=](S s) { return item(s, TGlowButtonState::Normal).BorderColor; },
         vcl::clNone, vcl::clNone},
        {"MenuItemAppearance.ColorHot", [=](S s) { return item(s, TGlowButtonState::Hot).Color; }, 14807293, 16645114},
        {"MenuItemAppearance.ColorHotTo", [=](S s) { return item(s, TGlowButtonState::Hot).ColorTo; }, 6934271,
         16645114},
        {"MenuItemAppearance.BorderColorHot", [=](S s) { return item(s, TGlowButtonState::Hot).BorderColor; }, 47103,
         16504504},
        {"ButtonAppearance.Color", [=](S s) { return button(s).Color; }, 16513270, 16575452},
        {"ButtonAppearance.ColorTo", [=](S s) { return button(s).ColorTo; }, 16117478, 16571329},
        {"ButtonAppearance.BorderColor", [=](S s) { return button(s).BorderColor; }, 13811376, 13542013},
        {"FrameAppearance.BorderColor", [](S s) { return s.FrameAppearance()->Look().BorderColor; }, 10916484,
         13542013},
        {"FrameAppearance.Color", [](S s) { return s.FrameAppearance()->Look().Color; }, 16776956, 16575452},
        {"FrameAppearance.ColorTo", [](S s) { return s.FrameAppearance()->Look().ColorTo; }, 16511464, 16571329},
        {"FrameAppearance.CaptionBackground", [](S s) { return s.FrameAppearance()->CaptionBackground(); }, 15656925,
         15656925},
        {"LeftFrameColor", [](S s) { return s.LeftFrameColor(); }, vcl::clWhite, vcl::clWhite},
        {"RightFrameColor", [](S s) { return s.RightFrameColor(); }, 16446959, 15657705},
    };
    return cases;
}

// A stored styler that holds one variant's values, then the style.
std::string StylerFormWith(bool scenicValues, const std::string& style) {
    // Builds the stored form text with one line per table entry, holding the chosen variant's
    // values, and puts Style last so the preset is read after them. With scenicValues true, the
    // first line reads "MenuItemAppearance.TextColor = 6570533". Every colour is written as the
    // decimal form of its TColor.
    std::string text =
        "object StylerTestForm: TStylerTestForm\n  object AdvPreviewMenuOfficeStyler1: "
        "TAdvPreviewMenuOfficeStyler\n";
    for (const Windows7Case& c : Windows7Cases())
        text += "    " + std::string(c.Path) + " = " + std::to_string(scenicValues ? c.Scenic : c.Plain) + "\n";
    return text + "    Style = " + style + "\n  end\nend\n";
}

// All preview menu styler tests share the PackSwitchesTest fixture.
class PreviewMenuStyler : public PackSwitchesTest {};

// The scenic flag is set before the form is read, because the preset that runs when Style is read
// depends on it. The stored values are the opposite variant's, so a value can match only if the
// preset overwrote it. Cases whose Scenic and Plain values are equal cannot show that difference.
TEST_F(PreviewMenuStyler, Windows7ReadAfterTheValuesWritesTheVariantOfTheScenicMode) {
    for (const bool scenic : {false, true}) {
        pack::SetScenicRibbon(scenic);
        // The values stored are the other variant's, so every one the preset writes changes.
        const auto form = ReadTestForm(StylerFormWith(!scenic, "psWindows7"));
        const auto& styler = form->Get<TAdvPreviewMenuOfficeStyler>("AdvPreviewMenuOfficeStyler1");
        EXPECT_EQ(styler.Style(), TPreviewMenuStyle::psWindows7);
        for (const Windows7Case& c : Windows7Cases())
            EXPECT_EQ(c.Read(styler), scenic ? c.Scenic : c.Plain) << c.Path << (scenic ? ", scenic" : ", plain");
    }
}

// After reading in plain mode, the flag is switched to scenic and the style already in effect is
// assigned again. The values must become the scenic ones, so SetStyle reapplies the preset even
// when the style does not change.
TEST_F(PreviewMenuStyler, TheSameStyleAgainWritesItsPresetAgain) {
    pack::SetScenicRibbon(false);
    const auto form = ReadTestForm(StylerFormWith(true, "psWindows7"));
    auto& styler = form->Get<TAdvPreviewMenuOfficeStyler>("AdvPreviewMenuOfficeStyler1");
    pack::SetScenicRibbon(true);
    styler.SetStyle(TPreviewMenuStyle::psWindows7);
    for (const Windows7Case& c : Windows7Cases()) EXPECT_EQ(c.Read(styler), c.Scenic) << c.Path;
}

// With psCustom the preset writes nothing, so every property keeps the scenic values stored in the
// form.
TEST_F(PreviewMenuStyler, CustomWritesNothing) {
    const auto form = ReadTestForm(StylerFormWith(true, "psCustom"));
    const auto& styler = form->Get<TAdvPreviewMenuOfficeStyler>("AdvPreviewMenuOfficeStyler1");
    for (const Windows7Case& c : Windows7Cases()) EXPECT_EQ(c.Read(styler), c.Scenic) << c.Path;
}

// Starting from psOffice2010Black, the first argument alone decides the result for the same second
// argument: true selects psWindows7, false selects psOffice2007Luna.
TEST_F(PreviewMenuStyler, ChangeStyleChoosesWindows7ForTheScenicModeAndOffice2007Otherwise) {
    const auto form = ReadTestForm(R"(object StylerTestForm: TStylerTestForm
  object AdvPreviewMenuOfficeStyler1: TAdvPreviewMenuOfficeStyler
    Style = psOffice2010Black
  end
  object AdvPreviewMenu1: TAdvPreviewMenu
    Styler = AdvPreviewMenuOfficeStyler1
  end
end
)");
    auto& menu = form->Get<pack::TAdvPreviewMenu>("AdvPreviewMenu1");
    const auto& styler = form->Get<TAdvPreviewMenuOfficeStyler>("AdvPreviewMenuOfficeStyler1");
    menu.ChangeStyle(true, static_cast<int>(pack::TTMSStyle::tsOffice2010Blue));
    EXPECT_EQ(styler.Style(), TPreviewMenuStyle::psWindows7);
    menu.ChangeStyle(false, static_cast<int>(pack::TTMSStyle::tsOffice2010Blue));
    EXPECT_EQ(styler.Style(), TPreviewMenuStyle::psOffice2007Luna);
}

// The form stores many of the menu's settings; each is read back unchanged, apart from Version.
TEST_F(PreviewMenuStyler, TheMenuKeepsItsStoredSettingsAndReportsItsOwnVersion) {
    const auto form = ReadTestForm(R"(object StylerTestForm: TStylerTestForm
  object AdvPreviewMenuOfficeStyler1: TAdvPreviewMenuOfficeStyler
  end
  object AdvPreviewMenu1: TAdvPreviewMenu
    Buttons = <>
    ButtonSpacing = 5
    ButtonHeight = 26
    MenuItems = <
      item
        Caption = 'Open'
      end>
    MenuSpacing = 9
    MenuWidth = 120
    MenuFont.Charset = DEFAULT_CHARSET
    MenuFont.Color = clWindowText
    MenuFont.Height = -12
    MenuFont.Name = 'Tahoma'
    MenuFont.Style = []
    SubMenuWidth = 150
    SubMenuItems = <>
    SubMenuItemSpacing = 2
    Styler = AdvPreviewMenuOfficeStyler1
    ShowHint = True
    Version = '1.0.0.0'
    MenuText = 'Recent'
    SubMenuCaption = 'Documents'
  end
end
)");
    const auto& menu = form->Get<pack::TAdvPreviewMenu>("AdvPreviewMenu1");
    EXPECT_EQ(menu.Buttons()->Count(), 0);
    EXPECT_EQ(menu.MenuItems()->Count(), 1);
    // A dynamic_cast to a reference throws std::bad_cast if the item is not a TAdvPreviewMenuItem,
    // which fails the test.
    EXPECT_EQ(dynamic_cast<pack::TAdvPreviewMenuItem&>(*menu.MenuItems()->Items(0)).Caption(), "Open");
    EXPECT_EQ(menu.SubMenuItems()->Count(), 0);
    EXPECT_EQ(menu.ButtonSpacing(), 5);
    EXPECT_EQ(menu.ButtonHeight(), 26);
    EXPECT_EQ(menu.MenuSpacing(), 9);
    EXPECT_EQ(menu.MenuWidth(), 120);
    EXPECT_EQ(menu.MenuFont()->Height(), -12);
    EXPECT_EQ(menu.SubMenuWidth(), 150);
    EXPECT_EQ(menu.SubMenuItemSpacing(), 2);
    // The stored Styler name resolves to the same styler object that the form holds under that
    // name.
    EXPECT_EQ(menu.Styler(), &form->Get<TAdvPreviewMenuOfficeStyler>("AdvPreviewMenuOfficeStyler1"));
    EXPECT_TRUE(menu.ShowHint());
    EXPECT_EQ(menu.MenuText(), "Recent");
    EXPECT_EQ(menu.SubMenuCaption(), "Documents");
    EXPECT_EQ(menu.Version(), "5.0.1.0");
}

// Deleting the styler directly must set the menu's link to null, so the menu never holds a pointer
// to a destroyed styler.
TEST_F(PreviewMenuStyler, DestroyingTheStylerClearsTheMenusLink) {
    const auto form = ReadTestForm(R"(object StylerTestForm: TStylerTestForm
  object AdvPreviewMenuOfficeStyler1: TAdvPreviewMenuOfficeStyler
  end
  object AdvPreviewMenu1: TAdvPreviewMenu
    Styler = AdvPreviewMenuOfficeStyler1
  end
end
)");
    auto& menu = form->Get<pack::TAdvPreviewMenu>("AdvPreviewMenu1");
    delete &form->Get<TAdvPreviewMenuOfficeStyler>("AdvPreviewMenuOfficeStyler1");
    EXPECT_EQ(menu.Styler(), nullptr);
}

}  // namespace
}  // namespace stylers_test
