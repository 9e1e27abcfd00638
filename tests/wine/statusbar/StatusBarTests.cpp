// The Office status bar and its styler as a stored form sets them up: where
// the bar sits and how it follows its form, what the styler's styles write,
// how the link between them comes and goes, and what the bar paints.
#include <windows.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "Form.h"
#include "FormLoader.h"
#include "PackUnits.h"
#include "PropertyPath.h"
#include "Snapshot.h"
#include "TextFormParser.h"
#include "statusbar/AdvOfficeStatusBar.h"
#include "statusbar/AdvOfficeStatusBarOfficeStyler.h"

namespace {

using pack::TAdvOfficeStatusBar;
using pack::TAdvOfficeStatusBarOfficeStyler;
using pack::TAdvOfficeStatusPanel;
using pack::TOfficeStatusBarStyle;
using pack::TStateLook;
using pack::TStatusBarPanelAppearance;
using pack::TStatusPanelState;
using vcl::clNone;
using vcl::TColor;

// --- The stored form ----------------------------------------------------------

// The Office 2010 blue panel looks, colour by colour: light, then dark.
struct LookColor {
    const char* Name;
    TStatusPanelState State;
    // Pointer to the TStateLook field that holds this colour. Together with State, it lets one
    // table drive both writing the stored form (by Name) and reading the looks back.
    TColor TStateLook::*Member;
    // Light values go to PanelAppearanceLight and Dark values to PanelAppearanceDark. They differ
    // only in the Normal Color and ColorTo.
    TColor Light, Dark;
};

// Short names for the three panel states used by the table and the tests.
constexpr TStatusPanelState Normal = TStatusPanelState::Normal, Hot = TStatusPanelState::Hot,
                            Down = TStatusPanelState::Down;
// Each Name is a stored property suffix mapped to a state and a field, e.g. "ColorMirrorDownTo" is
// the Down look's ColorMirrorTo. clNone entries are written into the form as the identifier.
constexpr LookColor Office2010Blue[] = {
    {"BorderColor", Normal, &TStateLook::BorderColor, clNone, clNone},
    {"BorderColorHot", Hot, &TStateLook::BorderColor, 5819121, 5819121},
    {"BorderColorDown", Down, &TStateLook::BorderColor, 3181250, 3181250},
    {"Color", Normal, &TStateLook::Color, 16643823, 16181468},
    {"ColorTo", Normal, &TStateLook::ColorTo, 15784647, 10981241},
    {"ColorHot", Hot, &TStateLook::Color, 14285309, 14285309},
    {"ColorHotTo", Hot, &TStateLook::ColorTo, 9102333, 9102333},
    {"ColorDown", Down, &TStateLook::Color, 8122111, 8122111},
    {"ColorDownTo", Down, &TStateLook::ColorTo, 7131391, 7131391},
    {"ColorMirror", Normal, &TStateLook::ColorMirror, clNone, clNone},
    {"ColorMirrorTo", Normal, &TStateLook::ColorMirrorTo, clNone, clNone},
    {"ColorMirrorHot", Hot, &TStateLook::ColorMirror, 9102333, 9102333},
    {"ColorMirrorHotTo", Hot, &TStateLook::ColorMirrorTo, 14285309, 14285309},
    {"ColorMirrorDown", Down, &TStateLook::ColorMirror, 7131391, 7131391},
    {"ColorMirrorDownTo", Down, &TStateLook::ColorMirrorTo, 8122111, 8122111},
    {"TextColor", Normal, &TStateLook::TextColor, 7551263, 7551263},
    {"TextColorHot", Hot, &TStateLook::TextColor, 7551263, 7551263},
    {"TextColorDown", Down, &TStateLook::TextColor, 7551263, 7551263},
};
// The styler's stored BorderColor. It equals the dark look's Normal ColorTo and is the colour the
// painting test expects on the bar's outline.
constexpr TColor Office2010BlueOutline = 10981241;

// clNone is written as its identifier; every other colour is written as a decimal number.
std::string StoredColor(TColor color) { return color == clNone ? "clNone" : std::to_string(color); }

// A panel as the stored form gives it: its width, and the format and
// progress settings every panel of the bar stores.
std::string StoredPanel(int width) {
    // Every panel stores AppearanceStyle psLight, so all four paint the light look unless a test
    // changes one. The text has no trailing newline; the caller puts a newline before each item.
    return "      item\n"
           "        AppearanceStyle = psLight\n"
           "        DateFormat = 'd/MM/yyyy'\n"
           "        Progress.BackGround = clNone\n"
           "        Progress.BorderColor = clBlack\n"
           "        Progress.Indication = piPercentage\n"
           "        Progress.Level0Color = clLime\n"
           "        Progress.Level0ColorTo = 14811105\n"
           "        Progress.Level1Color = clYellow\n"
           "        Progress.Level1ColorTo = 13303807\n"
           "        Progress.Level2Color = 5483007\n"
           "        Progress.Level2ColorTo = 11064319\n"
           "        Progress.Level3Color = clRed\n"
           "        Progress.Level3ColorTo = 13290239\n"
           "        Progress.Level1Perc = 70\n"
           "        Progress.Level2Perc = 90\n"
           "        Progress.Max = 100\n"
           "        Progress.Min = 0\n"
           "        Progress.Position = 0\n"
           "        Progress.ShowBorder = False\n"
           "        Progress.Stacked = False\n"
           "        TimeFormat = 'h:mm:ss'\n"
           "        Width = " +
           std::to_string(width) + "\n      end";
}

// Style comes first, then BorderColor, then one Dark and one Light line per table entry, so the
// stored colours are read after the style.
std::string StoredStyler() {
    std::string text =
        "  object AdvOfficeStatusBarOfficeStyler1: TAdvOfficeStatusBarOfficeStyler\n"
        "    Style = psOffice2010Blue\n"
        "    BorderColor = " +
        std::to_string(Office2010BlueOutline) + "\n";
    // Emits Dark before Light for each entry, e.g. "PanelAppearanceDark.Color = 16181468" followed
    // by "PanelAppearanceLight.Color = 16643823".
    for (const LookColor& c : Office2010Blue) {
        text += "    PanelAppearanceDark." + std::string(c.Name) + " = " + StoredColor(c.Dark) + "\n";
        text += "    PanelAppearanceLight." + std::string(c.Name) + " = " + StoredColor(c.Light) + "\n";
    }
    // Closes the styler with both TextStyle sets empty, which ExpectLook checks. The form's own
    // closing line is added by StoredForm.
    return text + "    PanelAppearanceDark.TextStyle = []\n    PanelAppearanceLight.TextStyle = []\n  end\n";
}

// A 681 x 606 form with the status bar, its four panels and its styler.
std::string StoredForm() {
    // The bar is stored at top 587 with height 19. Since 587 + 19 = 606, the client height, it
    // already sits flush with the bottom edge.
    std::string text =
        "object StatusForm: TForm\n"
        "  ClientHeight = 606\n"
        "  ClientWidth = 681\n"
        "  object AdvOfficeStatusBar1: TAdvOfficeStatusBar\n"
        "    Left = 0\n"
        "    Top = 587\n"
        "    Width = 681\n"
        "    Height = 19\n"
        "    AnchorHint = False\n"
        "    Panels = <";
    // Four panels of 80 + 100 + 130 + 50 = 360 columns, fewer than the bar's 681. The column
    // positions used by the painting tests follow from these widths.
    for (int width : {80, 100, 130, 50}) text += "\n" + StoredPanel(width);
    text +=
        ">\n"
        "    SimplePanel = False\n"
        "    URLColor = clBlue\n"
        "    Styler = AdvOfficeStatusBarOfficeStyler1\n"
        "    Version = '1.3.0.3'\n"
        "  end\n";
    // The styler comes after the bar in the text, although the bar's Styler line already names it.
    // ReadsTheBarsAndPanelsSettings checks that this link is made.
    return text + StoredStyler() + "end\n";
}

// --- Reading pixels -------------------------------------------------------------

using testsupport::Snapshot;

// The panels' gradients run over rows 1 to 17, inside the outline, so those
// rows lie within one step of the end colours (about 6 for the dark look).
constexpr int GradientTolerance = 8;

// --- The fixture ----------------------------------------------------------------

class StatusBarTest : public ::testing::Test {
protected:
    // Registers the pack's classes once for the suite, before any SetUp reads a form naming them.
    static void SetUpTestSuite() { pack::RegisterPackClasses(); }

    void SetUp() override {
        // A fresh form for each test, so no test sees another's changes.
        FForm.reset(new vcl::TForm(nullptr));
        classes::ReadRootComponent(*FForm, classes::ParseTextForm(StoredForm(), {}));
        // dynamic_cast yields nullptr if the name is absent or names another class. The assertions
        // below then end SetUp, and gtest skips the test body after a fatal failure there.
        Bar = dynamic_cast<TAdvOfficeStatusBar*>(FForm->FindComponent("AdvOfficeStatusBar1"));
        Styler =
            dynamic_cast<TAdvOfficeStatusBarOfficeStyler*>(FForm->FindComponent("AdvOfficeStatusBarOfficeStyler1"));
        ASSERT_NE(Bar, nullptr);
        ASSERT_NE(Styler, nullptr);
        // Shown as the program shows it: the form lays out its children then,
        // and only a visible window collects areas to repaint.
        FForm->Show();
    }

    // Items is dereferenced without a check, so index must lie between 0 and 3.
    TAdvOfficeStatusPanel& Panel(int index) const { return *Bar->Panels()->Items(index); }
    vcl::TForm& Form() const { return *FForm; }

    // Whether the bar's window waits to be repainted; the test runs no message
    // loop, so nothing paints it meanwhile.
    bool AwaitsRepaint() const { return GetUpdateRect(Bar->Handle(), nullptr, FALSE); }

    // Not owned by the fixture. Both point at components found in the form and stay null only if
    // SetUp failed.
    TAdvOfficeStatusBar* Bar = nullptr;
    TAdvOfficeStatusBarOfficeStyler* Styler = nullptr;

private:
    // Owns the form that SetUp recreates for each test.
    std::unique_ptr<vcl::TForm> FForm;
};

// For each table row, takes the look for the row's State and its field through Member, and
// compares it with the Light or Dark column chosen by column. It also requires the empty TextStyle
// the stored form writes.
void ExpectLook(const TStatusBarPanelAppearance& appearance, TColor LookColor::*column) {
    for (const LookColor& c : Office2010Blue) EXPECT_EQ(appearance.Look(c.State).*c.Member, c.*column) << c.Name;
    EXPECT_TRUE(appearance.TextStyle().Empty());
}

// --- Place and size -------------------------------------------------------------

// "left, top, width x height"
std::string Bounds(const RECT& r) {
    // Width and height come from right - left and bottom - top. A rect from 0,587 to 681,606
    // prints "0, 587, 681 x 19".
    return std::to_string(r.left) + ", " + std::to_string(r.top) + ", " + std::to_string(r.right - r.left) + " x " +
           std::to_string(r.bottom - r.top);
}

// Where the window itself lies on its parent.
std::string WindowBounds(vcl::TWinControl& control) {
    RECT r;
    // GetWindowRect gives screen coordinates.
    GetWindowRect(control.Handle(), &r);
    // Maps both corners of the RECT (two POINTs) into the parent's client coordinates, so the
    // result compares with BoundsRect.
    MapWindowPoints(HWND_DESKTOP, GetParent(control.Handle()), reinterpret_cast<POINT*>(&r), 2);
    return Bounds(r);
}

// Checks both the control's own record of its bounds and the real position of its window.
TEST_F(StatusBarTest, SpansTheBottomOfTheClientArea) {
    EXPECT_EQ(Bar->Align(), vcl::TAlign::alBottom);
    EXPECT_EQ(Bounds(Bar->BoundsRect()), "0, 587, 681 x 19");
    EXPECT_EQ(WindowBounds(*Bar), "0, 587, 681 x 19");
}

// The new client height of 400 minus the bar's 19 gives top 381, and the width follows the form to
// 500.
TEST_F(StatusBarTest, FollowsTheFormWhenItIsResized) {
    Form().SetClientWidth(500);
    Form().SetClientHeight(400);
    EXPECT_EQ(Bounds(Bar->BoundsRect()), "0, 381, 500 x 19");
    EXPECT_EQ(WindowBounds(*Bar), "0, 381, 500 x 19");
}

// A bar built without a form: its defaults alone give bottom alignment, height 19 and the system
// font.
TEST(StatusBar, AlignsItselfToTheBottomAt19PixelsWhenCreated) {
    TAdvOfficeStatusBar bar(nullptr);
    EXPECT_EQ(bar.Align(), vcl::TAlign::alBottom);
    EXPECT_EQ(bar.Height(), 19);
    EXPECT_TRUE(bar.UseSystemFont());
}

// --- Stored settings ------------------------------------------------------------

TEST_F(StatusBarTest, ReadsTheBarsAndPanelsSettings) {
    EXPECT_EQ(Bar->Styler(), Styler);
    EXPECT_EQ(Bar->URLColor(), vcl::clBlue);
    ASSERT_EQ(Bar->Panels()->Count(), 4);
    const int widths[] = {80, 100, 130, 50};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Panel(i).Width(), widths[i]);
        // The stored panels have no Style line, so psHTML is the panel's default.
        EXPECT_EQ(Panel(i).Style(), pack::TAdvOfficeStatusPanelStyle::psHTML);
        EXPECT_EQ(Panel(i).DateFormat(), "d/MM/yyyy");
        EXPECT_EQ(Panel(i).TimeFormat(), "h:mm:ss");
    }
}

// Each setting a panel may store, read into a panel of its own.
struct PanelSetting {
    const char* Stored;
    // Readers widen enumerations, booleans, integers and colours to int64_t, so one comparison
    // covers them all.
    std::function<int64_t(const TAdvOfficeStatusPanel&)> Read;
    int64_t Expected;
};

// A plain TEST outside the fixture, so it registers the classes itself.
TEST(StatusPanel, ReadsEachStoredSetting) {
    pack::RegisterPackClasses();
    using P = TAdvOfficeStatusPanel;
    const PanelSetting settings[] = {
        {"Width = 75", [](const P& p) { return p.Width(); }, 75},
        {"MinWidth = 35", [](const P& p) { return p.MinWidth(); }, 35},
        {"AppearanceStyle = psDark", [](const P& p) { return int64_t(p.AppearanceStyle()); },
         int64_t(pack::TPanelAppearanceStyle::psDark)},
        {"Style = psProgress", [](const P& p) { return int64_t(p.Style()); },
         int64_t(pack::TAdvOfficeStatusPanelStyle::psProgress)},
        {"Alignment = taCenter", [](const P& p) { return int64_t(p.Alignment()); },
         int64_t(pack::TAlignment::taCenter)},
        {"Progress.Indication = piNone", [](const P& p) { return int64_t(p.Progress()->Indication()); },
         int64_t(pack::TProgressIndication::piNone)},
        {"Progress.Max = 250", [](const P& p) { return p.Progress()->Max(); }, 250},
        {"Progress.Position = 12", [](const P& p) { return p.Progress()->Position(); }, 12},
        {"Progress.Level2Perc = 95", [](const P& p) { return p.Progress()->Level2Perc(); }, 95},
        {"Progress.Stacked = True", [](const P& p) { return int64_t(p.Progress()->Stacked()); }, 1},
        {"Progress.Level3ColorTo = clAqua", [](const P& p) { return p.Progress()->Level3ColorTo(); }, vcl::clAqua},
        {"Progress.BackGround = 4210752", [](const P& p) { return p.Progress()->BackGround(); }, 4210752},
    };
    // Each setting gets a new form with one bar and one panel holding only that line. Every other
    // value stays at its default, so one setting cannot hide another.
    for (const PanelSetting& s : settings) {
        vcl::TForm form(nullptr);
        // The stored line is indented under "item", and the text then closes the item, the Panels
        // list, the bar and the form.
        classes::ReadRootComponent(form, classes::ParseTextForm(std::string("object F: TForm\n"
                                                                            "  object B: TAdvOfficeStatusBar\n"
                                                                            "    Panels = <\n"
                                                                            "      item\n        ") +
                                                                    s.Stored + "\n      end>\n  end\nend\n",
                                                                {}));
        auto* bar = dynamic_cast<TAdvOfficeStatusBar*>(form.FindComponent("B"));
        ASSERT_NE(bar, nullptr);
        // Items(0) is the only panel; a failure prints the stored line.
        EXPECT_EQ(s.Read(*bar->Panels()->Items(0)), s.Expected) << s.Stored;
    }
}

// --- The styler -----------------------------------------------------------------

TEST_F(StatusBarTest, StylerHoldsTheOffice2010BlueLooks) {
    EXPECT_EQ(Styler->Style(), TOfficeStatusBarStyle::psOffice2010Blue);
    // The border stored in the form.
    EXPECT_EQ(Styler->BorderColor(), Office2010BlueOutline);
    ExpectLook(*Styler->PanelAppearanceLight(), &LookColor::Light);
    ExpectLook(*Styler->PanelAppearanceDark(), &LookColor::Dark);
}

TEST_F(StatusBarTest, SettingTheCurrentStyleAgainKeepsChangedColours) {
    // Writes the value through the same dotted path the form reader uses.
    classes::AssignPropertyPath(*Styler, "PanelAppearanceLight.Color", classes::FormValue::Int(vcl::clRed));
    // The style already in force is set again; the changed colour must survive.
    Styler->SetStyle(TOfficeStatusBarStyle::psOffice2010Blue);
    EXPECT_EQ(Styler->PanelAppearanceLight()->Look(Normal).Color, vcl::clRed);
}

TEST_F(StatusBarTest, AnotherStyleWritesItsPresetAndTheOffice2010BluePresetIsTheStoredOne) {
    // A different style moves the border and the light Normal colour away from the stored values.
    Styler->SetStyle(TOfficeStatusBarStyle::psOffice2003Blue);
    EXPECT_NE(Styler->BorderColor(), Office2010BlueOutline);
    EXPECT_NE(Styler->PanelAppearanceLight()->Look(Normal).Color, 16643823);
    // Going back rewrites the blue preset, and it must match the stored table exactly.
    Styler->SetStyle(TOfficeStatusBarStyle::psOffice2010Blue);
    EXPECT_EQ(Styler->BorderColor(), Office2010BlueOutline);
    ExpectLook(*Styler->PanelAppearanceLight(), &LookColor::Light);
    ExpectLook(*Styler->PanelAppearanceDark(), &LookColor::Dark);
}

// Switching to psCustom writes nothing, so the colours read from the form remain.
TEST_F(StatusBarTest, CustomStyleKeepsTheColours) {
    Styler->SetStyle(TOfficeStatusBarStyle::psCustom);
    EXPECT_EQ(Styler->BorderColor(), Office2010BlueOutline);
    ExpectLook(*Styler->PanelAppearanceLight(), &LookColor::Light);
}

TEST(StatusBarStyler, StartsInTheOffice2003BlueStyle) {
    TAdvOfficeStatusBarOfficeStyler styler(nullptr);
    EXPECT_EQ(styler.Style(), TOfficeStatusBarStyle::psOffice2003Blue);
}

// Every style but psCustom has colours, its own or a close relative's.
TEST(StatusBarStyler, EveryStyleButCustomWritesAPreset) {
    // Covers every enumerator value from 0 through psOffice2010Black.
    for (int s = 0; s <= int(TOfficeStatusBarStyle::psOffice2010Black); ++s) {
        const auto style = static_cast<TOfficeStatusBarStyle>(s);
        if (style == TOfficeStatusBarStyle::psCustom) continue;
        TAdvOfficeStatusBarOfficeStyler styler(nullptr);
        // Switching to psCustom first means SetStyle(style) below is always a change. Without it,
        // the default psOffice2003Blue would be set again and write nothing.
        styler.SetStyle(TOfficeStatusBarStyle::psCustom);
        // clNone, which every preset must replace.
        classes::AssignPropertyPath(styler, "BorderColor", classes::FormValue::Ident("clNone"));
        // Five zero colours; any remaining fields keep their defaults.
        const TStateLook black{0, 0, 0, 0, 0};
        // Three black looks and a default-built fourth.
        styler.PanelAppearanceLight()->SetAllLooks({black, black, black, {}});
        styler.PanelAppearanceDark()->SetAllLooks({black, black, black, {}});
        styler.SetStyle(style);
        // A style that wrote no preset would leave clNone and the zeros behind.
        EXPECT_NE(styler.BorderColor(), clNone) << s;
        EXPECT_NE(styler.PanelAppearanceLight()->Look(Normal).Color, 0) << s;
        EXPECT_NE(styler.PanelAppearanceDark()->Look(Normal).ColorTo, 0) << s;
        EXPECT_NE(styler.PanelAppearanceLight()->Look(Hot).Color, 0) << s;
    }
}

// --- The link -------------------------------------------------------------------

TEST_F(StatusBarTest, AChangeOfTheStylersColoursRepaintsTheBar) {
    // Clears any pending update region, so only what follows can make the window await a repaint.
    ValidateRect(Bar->Handle(), nullptr);
    Styler->SetStyle(TOfficeStatusBarStyle::psOffice2007Luna);
    EXPECT_TRUE(AwaitsRepaint());
}

TEST_F(StatusBarTest, AnUnlinkedStylerNoLongerRepaintsTheBar) {
    // Unlinked before the update region is cleared.
    Bar->SetStyler(nullptr);
    ValidateRect(Bar->Handle(), nullptr);
    Styler->SetStyle(TOfficeStatusBarStyle::psOffice2007Luna);
    EXPECT_FALSE(AwaitsRepaint());
}

TEST_F(StatusBarTest, DestroyingTheStylerClearsTheLink) {
    // Deleting the styler directly must make the bar drop its pointer. Styler is left dangling and
    // is not used again.
    delete Styler;
    EXPECT_EQ(Bar->Styler(), nullptr);
    const Snapshot shot(*Bar);
    // With no styler, the top row takes the system button-shadow colour. ColorToRGB turns the
    // TColor into an RGB value comparable with GetSysColor.
    EXPECT_EQ(vcl::ColorToRGB(shot.Pixel(40, 0)), GetSysColor(COLOR_BTNSHADOW));
}

// --- Painting -------------------------------------------------------------------

TEST_F(StatusBarTest, PaintsTheOutlineAndTheLightPanelGradient) {
    const Snapshot shot(*Bar);
    // One point on each edge: the top row, the left column, the right column 680 (width 681) and
    // the bottom row 18 (height 19).
    for (POINT edge : {POINT{40, 0}, POINT{0, 9}, POINT{680, 9}, POINT{300, 18}})
        EXPECT_EQ(shot.Pixel(edge.x, edge.y), Office2010BlueOutline) << edge.x << ", " << edge.y;
    // Rows 1 and 17 are the first and last gradient rows. In panel 0 they lie near the light
    // Normal Color and ColorTo.
    EXPECT_TRUE(testsupport::ColorNear(shot.Pixel(40, 1), 16643823, GradientTolerance));
    EXPECT_TRUE(testsupport::ColorNear(shot.Pixel(40, 17), 15784647, GradientTolerance));
}

TEST_F(StatusBarTest, PaintsADarkPanelWithTheDarkLook) {
    // Column 130 lies in panel 1, which turns dark. Columns 40 and 200 lie in panels 0 and 2,
    // which must keep the light look.
    classes::AssignPropertyPath(Panel(1), "AppearanceStyle", classes::FormValue::Ident("psDark"));
    const Snapshot shot(*Bar);
    EXPECT_TRUE(testsupport::ColorNear(shot.Pixel(130, 1), 16181468, GradientTolerance));
    EXPECT_TRUE(testsupport::ColorNear(shot.Pixel(130, 17), 10981241, GradientTolerance));
    EXPECT_TRUE(testsupport::ColorNear(shot.Pixel(40, 1), 16643823, GradientTolerance));
    EXPECT_TRUE(testsupport::ColorNear(shot.Pixel(200, 1), 16643823, GradientTolerance));
}

// Without a styler, the outline and the face take the system button colours.
TEST_F(StatusBarTest, PaintsTheButtonFaceLookWithoutAStyler) {
    Bar->SetStyler(nullptr);
    const Snapshot shot(*Bar);
    EXPECT_EQ(vcl::ColorToRGB(shot.Pixel(40, 0)), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(vcl::ColorToRGB(shot.Pixel(40, 9)), GetSysColor(COLOR_BTNFACE));
}

// The darkest pixel of a strip of rows 2 to 16, from column `from` up to `to`.
TColor Darkest(const Snapshot& shot, int from, int to) {
    // Starting from white, any darker pixel replaces it. Brightness is the sum of the three
    // channels (0 to 765), and ties keep the first pixel found.
    TColor darkest = vcl::clWhite;
    auto brightness = [](TColor c) { return GetRValue(c) + GetGValue(c) + GetBValue(c); };
    // Columns run from from up to, but not including, to.
    for (int x = from; x < to; ++x)
        for (int y = 2; y <= 16; ++y)
            if (brightness(shot.Pixel(x, y)) < brightness(darkest)) darkest = shot.Pixel(x, y);
    return darkest;
}

TEST_F(StatusBarTest, PaintsAPanelsTextLeftAlignedInTheLooksTextColour) {
    // Panel 2 gets plain text.
    classes::AssignPropertyPath(Panel(2), "Style", classes::FormValue::Ident("psText"));
    classes::AssignPropertyPath(Panel(2), "Text", classes::FormValue::String("Ready"));
    const Snapshot shot(*Bar);
    // Panel 2 spans columns 181 to 310.
    EXPECT_TRUE(testsupport::ColorNear(Darkest(shot, 181, 215), 7551263, 40));
    EXPECT_TRUE(testsupport::ColorNear(Darkest(shot, 250, 311), 15784647, GradientTolerance));
}

TEST_F(StatusBarTest, ShowsNoTextForAProgressPanel) {
    // The text is set, but the panel is a progress panel, so across the whole panel nothing may be
    // darker than the gradient's end colour.
    classes::AssignPropertyPath(Panel(2), "Style", classes::FormValue::Ident("psProgress"));
    classes::AssignPropertyPath(Panel(2), "Text", classes::FormValue::String("Ready"));
    const Snapshot shot(*Bar);
    EXPECT_TRUE(testsupport::ColorNear(Darkest(shot, 181, 311), 15784647, GradientTolerance));
}

}  // namespace
