// The ribbon styler read from a stored form: the Office 2010 blue preset's
// values in every set, and the component style it pushes to its clients.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "StylerTestForm.h"
#include "ribbon/AdvToolBarOfficeStyler.h"
#include "ribbon/ComponentStyleClient.h"

namespace stylers_test {
namespace {

using pack::TAdvToolBarOfficeStyler;
using pack::TGlowButtonState;
using pack::TTMSStyle;
using vcl::TColor;

// The form text that most styler tests read: one styler whose only stored property is Style. Every
// other value they check therefore comes from what reading that style writes into the styler.
constexpr char Office2010BlueForm[] = R"(object StylerTestForm: TStylerTestForm
  object AdvToolBarOfficeStyler1: TAdvToolBarOfficeStyler
    Style = bsOffice2010Blue
  end
end
)";

// One expected colour. Path names the property and is printed when the check fails. Read fetches
// that property from a styler. Expected is the value the preset must leave there.
struct ColorCase {
    const char* Path;
    // A reader takes the styler by const reference and walks down its appearance objects. Some
    // readers end in a getter; others read a field of the per-state look returned by Look().
    std::function<TColor(const TAdvToolBarOfficeStyler&)> Read;
    TColor Expected;
};

// The values the Office 2010 blue ribbon is known by, set by set.
const std::vector<ColorCase>& Office2010BlueColors() {
    using S = const TAdvToolBarOfficeStyler&;
    // The vector is built on the first call as a function-local static and returned by reference,
    // so every call sees the same cases. A few entries compare against named colours instead of
    // numbers. ContainerAppearance.LineColor is the only one read through vcl::SystemColor, so its
    // expected value follows the system's button-shadow colour at run time.
    static const std::vector<ColorCase> cases = {
        {"BorderColor", [](S s) { return s.BorderColor(); }, 13087391},
        {"BorderColorHot", [](S s) { return s.BorderColorHot(); }, 14074033},
        {"ButtonAppearance.Color", [](S s) { return s.ButtonAppearance()->Color(); }, 16643823},
        {"ButtonAppearance.ColorTo", [](S s) { return s.ButtonAppearance()->ColorTo(); }, 15784647},
        {"ButtonAppearance.ColorHot", [](S s) { return s.ButtonAppearance()->ColorHot(); }, 9102333},
        {"ButtonAppearance.ColorHotTo", [](S s) { return s.ButtonAppearance()->ColorHotTo(); }, 14285309},
        {"ButtonAppearance.ColorDown", [](S s) { return s.ButtonAppearance()->ColorDown(); }, 7131391},
        {"ButtonAppearance.ColorDownTo", [](S s) { return s.ButtonAppearance()->ColorDownTo(); }, 8122111},
        {"ButtonAppearance.BorderHotColor", [](S s) { return s.ButtonAppearance()->BorderHotColor(); }, 5819121},
        {"ButtonAppearance.BorderDownColor", [](S s) { return s.ButtonAppearance()->BorderDownColor(); }, 3181250},
        {"CaptionAppearance.CaptionColor", [](S s) { return s.CaptionAppearance()->CaptionColor(); }, 16181724},
        {"CaptionAppearance.CaptionColorTo", [](S s) { return s.CaptionAppearance()->CaptionColorTo(); }, 16181724},
        {"CaptionAppearance.CaptionBorderColor", [](S s) { return s.CaptionAppearance()->CaptionBorderColor(); },
         16181724},
        {"CaptionAppearance.CaptionColorHot", [](S s) { return s.CaptionAppearance()->CaptionColorHot(); }, 16117737},
        {"CaptionAppearance.CaptionColorHotTo", [](S s) { return s.CaptionAppearance()->CaptionColorHotTo(); },
         16117737},
        {"CaptionAppearance.CaptionBorderColorHot", [](S s) { return s.CaptionAppearance()->CaptionBorderColorHot(); },
         16117737},
        {"CaptionAppearance.CaptionTextColor", [](S s) { return s.CaptionAppearance()->CaptionTextColor(); }, 5978398},
        {"CaptionAppearance.CaptionTextColorHot", [](S s) { return s.CaptionAppearance()->CaptionTextColorHot(); },
         5978398},
        {"ContainerAppearance.LineColor", [](S s) { return s.ContainerAppearance()->LineColor(); },
         vcl::SystemColor(COLOR_BTNSHADOW)},
        {"Color.Color", [](S s) { return s.Color()->Color(); }, 16643823},
        {"Color.ColorTo", [](S s) { return s.Color()->ColorTo(); }, 15784647},
        {"Color.Mirror.Color", [](S s) { return s.Color()->Mirror()->Color(); }, 16775925},
        {"Color.Mirror.ColorTo", [](S s) { return s.Color()->Mirror()->ColorTo(); }, 16445413},
        {"Color.Mirror.ColorMirror", [](S s) { return s.Color()->Mirror()->ColorMirror(); }, 16445413},
        {"Color.Mirror.ColorMirrorTo", [](S s) { return s.Color()->Mirror()->ColorMirrorTo(); }, 16181724},
        {"ColorHot.Color", [](S s) { return s.ColorHot()->Color(); }, 16248291},
        {"ColorHot.ColorTo", [](S s) { return s.ColorHot()->ColorTo(); }, 16643823},
        {"ColorHot.Mirror.Color", [](S s) { return s.ColorHot()->Mirror()->Color(); }, 16775925},
        {"ColorHot.Mirror.ColorTo", [](S s) { return s.ColorHot()->Mirror()->ColorTo(); }, 16445413},
        {"ColorHot.Mirror.ColorMirror", [](S s) { return s.ColorHot()->Mirror()->ColorMirror(); }, 16445413},
        {"ColorHot.Mirror.ColorMirrorTo", [](S s) { return s.ColorHot()->Mirror()->ColorMirrorTo(); }, 16117737},
        {"DockColor.Color", [](S s) { return s.DockColor()->Color(); }, 15784647},
        {"DockColor.ColorTo", [](S s) { return s.DockColor()->ColorTo(); }, 16643823},
        {"FloatingWindowBorderColor", [](S s) { return s.FloatingWindowBorderColor(); }, 14074033},
        {"GroupAppearance.Color", [](S s) { return s.GroupAppearance()->Look().Color; }, 4636927},
        {"GroupAppearance.ColorTo", [](S s) { return s.GroupAppearance()->Look().ColorTo; }, 4636927},
        {"GroupAppearance.ColorMirror", [](S s) { return s.GroupAppearance()->Look().ColorMirror; }, 4636927},
        {"GroupAppearance.ColorMirrorTo", [](S s) { return s.GroupAppearance()->Look().ColorMirrorTo; }, 4636927},
        {"GroupAppearance.BorderColor", [](S s) { return s.GroupAppearance()->Look().BorderColor; }, 1340927},
        {"GroupAppearance.TextColor", [](S s) { return s.GroupAppearance()->Look().TextColor; }, vcl::clWhite},
        {"GroupAppearance.CaptionAppearance.CaptionColor",
         [](S s) { return s.GroupAppearance()->CaptionAppearance()->CaptionColor(); }, 16181724},
        {"GroupAppearance.PageAppearance.Color",
         [](S s) { return s.GroupAppearance()->PageAppearance()->Look().Color; }, 16775925},
        {"GroupAppearance.TabAppearance.BorderColor",
         [](S s) { return s.GroupAppearance()->TabAppearance()->Look(pack::TTabState::Normal).BorderColor; }, 13087391},
        {"GroupAppearance.TabAppearance.BorderColorHot",
         [](S s) { return s.GroupAppearance()->TabAppearance()->Look(pack::TTabState::Hot).BorderColor; }, 1340927},
        {"GroupAppearance.TabAppearance.BorderColorSelected",
         [](S s) { return s.GroupAppearance()->TabAppearance()->Look(pack::TTabState::Selected).BorderColor; },
         1340927},
        {"GroupAppearance.TabAppearance.ColorHot",
         [](S s) { return s.GroupAppearance()->TabAppearance()->Look(pack::TTabState::Hot).Color; }, 16446701},
        {"GroupAppearance.ToolBarAppearance.Color.Color",
         [](S s) { return s.GroupAppearance()->ToolBarAppearance()->Color()->Color(); }, 16775925},
        {"GroupAppearance.ToolBarAppearance.Color.ColorTo",
         [](S s) { return s.GroupAppearance()->ToolBarAppearance()->Color()->ColorTo(); }, 16181724},
        {"GroupAppearance.ToolBarAppearance.ColorHot.Color",
         [](S s) { return s.GroupAppearance()->ToolBarAppearance()->ColorHot()->Color(); }, 16775925},
        {"GroupAppearance.ToolBarAppearance.ColorHot.ColorTo",
         [](S s) { return s.GroupAppearance()->ToolBarAppearance()->ColorHot()->ColorTo(); }, 16117737},
        {"GroupAppearance.ToolBarAppearance.BorderColor",
         [](S s) { return s.GroupAppearance()->ToolBarAppearance()->BorderColor(); }, 13087391},
        {"PageAppearance.Color", [](S s) { return s.PageAppearance()->Look().Color; }, 16775925},
        {"PageAppearance.ColorTo", [](S s) { return s.PageAppearance()->Look().ColorTo; }, 16445413},
        {"PageAppearance.ColorMirror", [](S s) { return s.PageAppearance()->Look().ColorMirror; }, 16445413},
        {"PageAppearance.ColorMirrorTo", [](S s) { return s.PageAppearance()->Look().ColorMirrorTo; }, 16181724},
        {"PageAppearance.BorderColor", [](S s) { return s.PageAppearance()->Look().BorderColor; }, 13087391},
        {"PageAppearance.ShadowColor", [](S s) { return s.PageAppearance()->ShadowColor(); }, 15126975},
        {"PageAppearance.HighLightColor", [](S s) { return s.PageAppearance()->HighLightColor(); }, 13416873},
        {"PagerCaption.Color", [](S s) { return s.PagerCaption()->Look().Color; }, 16775925},
        {"PagerCaption.ColorTo", [](S s) { return s.PagerCaption()->Look().ColorTo; }, 15389631},
        {"PagerCaption.ColorMirror", [](S s) { return s.PagerCaption()->Look().ColorMirror; }, 15389631},
        {"PagerCaption.BorderColor", [](S s) { return s.PagerCaption()->Look().BorderColor; }, 13087391},
        {"PagerCaption.TextColor", [](S s) { return s.PagerCaption()->Look().TextColor; }, vcl::clGray},
        {"PagerCaption.TextColorExtended", [](S s) { return s.PagerCaption()->TextColorExtended(); }, vcl::clBlue},
        {"QATAppearance.Color", [](S s) { return s.QATAppearance()->Color(); }, 16643823},
        {"QATAppearance.ColorTo", [](S s) { return s.QATAppearance()->ColorTo(); }, 15784647},
        {"QATAppearance.BorderColor", [](S s) { return s.QATAppearance()->BorderColor(); }, 13087391},
        {"QATAppearance.FullSizeColor", [](S s) { return s.QATAppearance()->FullSizeColor(); }, 16643823},
        {"QATAppearance.FullSizeColorTo", [](S s) { return s.QATAppearance()->FullSizeColorTo(); }, 15784647},
        {"QATAppearance.FullSizeBorderColor", [](S s) { return s.QATAppearance()->FullSizeBorderColor(); }, 13087391},
        {"RightHandleColor", [](S s) { return s.RightHandleColor(); }, 16643823},
        {"RightHandleColorTo", [](S s) { return s.RightHandleColorTo(); }, 15784647},
        {"RightHandleColorHot", [](S s) { return s.RightHandleColorHot(); }, 14285309},
        {"RightHandleColorHotTo", [](S s) { return s.RightHandleColorHotTo(); }, 9102333},
        {"RightHandleColorDown", [](S s) { return s.RightHandleColorDown(); }, 8122111},
        {"RightHandleColorDownTo", [](S s) { return s.RightHandleColorDownTo(); }, 7131391},
        {"TabAppearance.BorderColor", [](S s) { return s.TabAppearance()->Look(pack::TTabState::Normal).BorderColor; },
         13087391},
        {"TabAppearance.ColorHot", [](S s) { return s.TabAppearance()->Look(pack::TTabState::Hot).Color; }, 16446701},
        {"TabAppearance.ColorHotTo", [](S s) { return s.TabAppearance()->Look(pack::TTabState::Hot).ColorTo; },
         16710903},
        {"TabAppearance.ColorMirrorHot", [](S s) { return s.TabAppearance()->Look(pack::TTabState::Hot).ColorMirror; },
         16710906},
        {"TabAppearance.ColorMirrorHotTo",
         [](S s) { return s.TabAppearance()->Look(pack::TTabState::Hot).ColorMirrorTo; }, 16710903},
        {"TabAppearance.BorderColorHot", [](S s) { return s.TabAppearance()->Look(pack::TTabState::Hot).BorderColor; },
         12236209},
        {"TabAppearance.ColorSelected", [](S s) { return s.TabAppearance()->Look(pack::TTabState::Selected).Color; },
         16775925},
        {"TabAppearance.ColorSelectedTo",
         [](S s) { return s.TabAppearance()->Look(pack::TTabState::Selected).ColorTo; }, 16775925},
        {"TabAppearance.ColorMirrorSelected",
         [](S s) { return s.TabAppearance()->Look(pack::TTabState::Selected).ColorMirror; }, 16775925},
        {"TabAppearance.ColorMirrorSelectedTo",
         [](S s) { return s.TabAppearance()->Look(pack::TTabState::Selected).ColorMirrorTo; }, 16775925},
        {"TabAppearance.BorderColorSelected",
         [](S s) { return s.TabAppearance()->Look(pack::TTabState::Selected).BorderColor; }, 14404024},
        {"TabAppearance.ColorDisabled", [](S s) { return s.TabAppearance()->Look(pack::TTabState::Disabled).Color; },
         15921906},
        {"TabAppearance.BorderColorDisabled",
         [](S s) { return s.TabAppearance()->Look(pack::TTabState::Disabled).BorderColor; }, vcl::clNone},
        {"TabAppearance.TextColor", [](S s) { return s.TabAppearance()->Look(pack::TTabState::Normal).TextColor; },
         5978398},
        {"TabAppearance.TextColorHot", [](S s) { return s.TabAppearance()->Look(pack::TTabState::Hot).TextColor; },
         5978398},
        {"TabAppearance.TextColorSelected",
         [](S s) { return s.TabAppearance()->Look(pack::TTabState::Selected).TextColor; }, 5978398},
        {"TabAppearance.TextColorDisabled",
         [](S s) { return s.TabAppearance()->Look(pack::TTabState::Disabled).TextColor; }, vcl::clGray},
        {"TabAppearance.ShadowColor", [](S s) { return s.TabAppearance()->ShadowColor(); }, 13087391},
        {"TabAppearance.HighLightColorHot", [](S s) { return s.TabAppearance()->HighLightColorHot(); }, 16643823},
        {"TabAppearance.HighLightColorSelected", [](S s) { return s.TabAppearance()->HighLightColorSelected(); },
         13087391},
        {"TabAppearance.HighLightColorSelectedHot", [](S s) { return s.TabAppearance()->HighLightColorSelectedHot(); },
         15784647},
        {"TabAppearance.HighLightColorDown", [](S s) { return s.TabAppearance()->HighLightColorDown(); }, 16181209},
        {"TabAppearance.BackGround.Color", [](S s) { return s.TabAppearance()->BackGround()->Color(); }, 16446701},
        {"TabAppearance.BackGround.ColorTo", [](S s) { return s.TabAppearance()->BackGround()->ColorTo(); }, 16710906},
    };
    // Entries are independent of each other; their order only decides the order in which failures
    // are printed.
    return cases;
}

// Each case is checked against the one styler read from the form. EXPECT_EQ, not ASSERT, keeps the
// loop running after a mismatch, so one run reports every wrong value, each tagged with its Path.
TEST(ToolBarStyler, Office2010BlueGivesItsValuesInEverySet) {
    // The form is held for the whole test, because the styler is reached through it.
    const auto form = ReadTestForm(Office2010BlueForm);
    // The name must match the object line in Office2010BlueForm. A different name finds nothing to
    // check.
    const auto& styler = form->Get<TAdvToolBarOfficeStyler>("AdvToolBarOfficeStyler1");
    for (const ColorCase& c : Office2010BlueColors()) EXPECT_EQ(c.Read(styler), c.Expected) << c.Path;
}

// The disabled look is not the preset's: the stored form gives it.
TEST(ToolBarStyler, Office2010BlueGivesBothGlowButtonSetsTheTestButtonsLooks) {
    // A glow-button state paired with the whole state look both glow-button sets must give for it.
    struct LookCase {
        TGlowButtonState State;
        pack::TStateLook Expected;
    };
    using pack::TGDIPGradient::ggVertical;
    // Each look is written positionally: five colours, then two gradient directions, all
    // ggVertical. The Hot and Down rows reuse the ButtonAppearance hot and down colours from the
    // list above, e.g. 9102333, 14285309 and 5819121 for Hot. Checked mixes them: its first value
    // is the hot end colour 14285309, and its other colours come from the down set.
    const LookCase looks[] = {
        {TGlowButtonState::Normal, {16643823, 15784647, 15784647, 15784647, 13087391, ggVertical, ggVertical}},
        {TGlowButtonState::Hot, {9102333, 14285309, 14285309, 9102333, 5819121, ggVertical, ggVertical}},
        {TGlowButtonState::Down, {7131391, 8122111, 8122111, 7131391, 3181250, ggVertical, ggVertical}},
        {TGlowButtonState::Checked, {14285309, 7131391, 7131391, 7131391, 3181250, ggVertical, ggVertical}},
    };
    const auto form = ReadTestForm(Office2010BlueForm);
    const auto& styler = form->Get<TAdvToolBarOfficeStyler>("AdvToolBarOfficeStyler1");
    // The outer loop runs over the two appearance pointers, so both sets must hold all four looks.
    // The message names the set by comparing the pointer back to GlowButtonAppearance(), and
    // prints the state as its integer value.
    for (const auto* set : {styler.GlowButtonAppearance(), styler.CompactGlowButtonAppearance()})
        for (const LookCase& look : looks)
            EXPECT_EQ(set->Look(look.State), look.Expected)
                << (set == styler.GlowButtonAppearance() ? "GlowButtonAppearance" : "CompactGlowButtonAppearance")
                << ", look " << static_cast<int>(look.State);
}

// The preset chooses the fonts' name; their other values are the stored form's.
TEST(ToolBarStyler, Office2010BlueGivesTheFontsTheInterfaceFont) {
    const auto form = ReadTestForm(Office2010BlueForm);
    const auto& styler = form->Get<TAdvToolBarOfficeStyler>("AdvToolBarOfficeStyler1");
    // Pairs a property path with a pointer to the font it names. The pointers come from the
    // styler, so they are used only while form is in scope.
    struct FontCase {
        const char* Path;
        const vcl::TFont* Font;
    };
    // Seven fonts, from the styler itself down to fonts nested two levels deep. Only their Name is
    // compared below.
    const FontCase fonts[] = {
        {"Font", styler.Font()},
        {"CaptionFont", styler.CaptionFont()},
        {"ButtonAppearance.CaptionFont", styler.ButtonAppearance()->CaptionFont()},
        {"TabAppearance.Font", styler.TabAppearance()->Font()},
        {"GroupAppearance.Font", styler.GroupAppearance()->Font()},
        {"GroupAppearance.TabAppearance.Font", styler.GroupAppearance()->TabAppearance()->Font()},
        {"PagerCaption.Font", styler.PagerCaption()->Font()},
    };
    // The tests run on a Windows later than XP, whose interface font is Segoe UI.
    for (const FontCase& f : fonts) EXPECT_EQ(f.Font->Name(), "Segoe UI") << f.Path;
}

// Checks that a property line following Style in the stored form wins over what the preset wrote.
// The three overrides sit at different depths: a tab hot colour, a glow-button hot colour and a
// nested tab font name.
TEST(ToolBarStyler, StoredValuesReadAfterTheStyleReplaceThePresets) {
    const auto form = ReadTestForm(R"(object StylerTestForm: TStylerTestForm
  object AdvToolBarOfficeStyler1: TAdvToolBarOfficeStyler
    Style = bsOffice2010Blue
    TabAppearance.ColorHot = clRed
    GlowButtonAppearance.ColorHot = clLime
    GroupAppearance.TabAppearance.Font.Name = 'Arial'
  end
end
)");
    const auto& styler = form->Get<TAdvToolBarOfficeStyler>("AdvToolBarOfficeStyler1");
    // The stored TabAppearance.ColorHot lands in the Hot look's Color, the same field the cases
    // list reads for that path.
    EXPECT_EQ(styler.TabAppearance()->Look(pack::TTabState::Hot).Color, vcl::clRed);
    // Replaces 9102333, the hot Color the blue preset gives glow buttons in the looks table.
    EXPECT_EQ(styler.GlowButtonAppearance()->Look(TGlowButtonState::Hot).Color, vcl::clLime);
    // The nested GroupAppearance tab font takes the stored name rather than the preset's.
    EXPECT_EQ(styler.GroupAppearance()->TabAppearance()->Font()->Name(), "Arial");
    // The top-level TabAppearance font keeps the preset's name. Renaming the nested group tab font
    // therefore leaves this font untouched.
    EXPECT_EQ(styler.TabAppearance()->Font()->Name(), "Segoe UI");
}

// A client that notes what the styler tells it, as a pager would hear it.
class RecordingClient : public classes::TComponent, public pack::IStylerClient, public pack::ComponentStyleClient {
public:
    // The client has no owner; each test keeps it on its own stack.
    RecordingClient() : TComponent(nullptr) {}
    // Set when the styler announces changed colours and never reset. It records whether any
    // announcement came since construction.
    void StylerChanged() override { Changed = true; }
    // Appends each pushed style in arrival order, so tests can check both how many styles came and
    // in what sequence.
    void ApplyComponentStyle(TTMSStyle style) override { Pushed.push_back(style); }
    // Every style pushed to this client, oldest first.
    std::vector<TTMSStyle> Pushed;
    // False until the first StylerChanged call.
    bool Changed = false;
};

// A styler built in code starts at bsCustom. Registering a client pushes its current component
// style at once, here tsCustom, and the custom start leaves the tab hot colour at clNone.
TEST(ToolBarStyler, StartsCustomAndPushesNothingButTsCustom) {
    TAdvToolBarOfficeStyler styler(nullptr);
    RecordingClient client;
    // The same object is passed for both roles: it hears colour changes and receives component
    // styles.
    styler.AddClient(client, client);
    EXPECT_EQ(styler.Style(), pack::TToolBarStyle::bsCustom);
    EXPECT_EQ(client.Pushed, std::vector<TTMSStyle>{TTMSStyle::tsCustom});
    EXPECT_EQ(styler.TabAppearance()->Look(pack::TTabState::Hot).Color, vcl::clNone);
}

// Reading the form sets the style before any client exists, so registration alone delivers it.
// Setting the same style again must then deliver nothing.
TEST(ToolBarStyler, RegisteringAfterTheStyleWasReadPushesItOnceOnly) {
    const auto form = ReadTestForm(Office2010BlueForm);
    auto& styler = form->Get<TAdvToolBarOfficeStyler>("AdvToolBarOfficeStyler1");
    RecordingClient client;
    styler.AddClient(client, client);
    // Exactly one push, the component style matching the form's bsOffice2010Blue.
    EXPECT_EQ(client.Pushed, std::vector<TTMSStyle>{TTMSStyle::tsOffice2010Blue});
    // Pins the integer value of tsOffice2010Blue to 13, so reordering that enumeration fails here.
    EXPECT_EQ(static_cast<int>(client.Pushed.front()), 13);

    // The style already in force is set again.
    styler.SetStyle(pack::TToolBarStyle::bsOffice2010Blue);
    EXPECT_EQ(client.Pushed.size(), 1u) << "the current style again pushes nothing";
    EXPECT_FALSE(client.Changed) << "nor does it announce new colours";
    // Unregisters the client before it goes out of scope, so the styler is not left registered
    // with a destroyed object.
    styler.RemoveClient(client);
}

// Two clients register and one is removed at once. A new style must reach only the remaining
// client, as a second push after the one from registration, together with a change announcement.
TEST(ToolBarStyler, ANewStylePushesItsComponentStyleThenAnnouncesItsColours) {
    const auto form = ReadTestForm(Office2010BlueForm);
    auto& styler = form->Get<TAdvToolBarOfficeStyler>("AdvToolBarOfficeStyler1");
    RecordingClient client, gone;
    styler.AddClient(client, client);
    styler.AddClient(gone, gone);
    // gone keeps the single push from its registration. After removal it must receive nothing
    // more.
    styler.RemoveClient(gone);

    styler.SetStyle(pack::TToolBarStyle::bsOffice2007Luna);
    EXPECT_EQ(client.Pushed, (std::vector<TTMSStyle>{TTMSStyle::tsOffice2010Blue, TTMSStyle::tsOffice2007Luna}));
    EXPECT_TRUE(client.Changed);
    // 16446701 is the blue preset's tab hot colour from the cases list. A different value shows
    // that the Luna preset overwrote it.
    EXPECT_NE(styler.TabAppearance()->Look(pack::TTabState::Hot).Color, 16446701)
        << "the Luna preset replaced the blue one";
    EXPECT_EQ(gone.Pushed.size(), 1u) << "an unregistered client hears nothing more";
    EXPECT_FALSE(gone.Changed);
    // Unregisters before client goes out of scope.
    styler.RemoveClient(client);
}

}  // namespace
}  // namespace stylers_test
