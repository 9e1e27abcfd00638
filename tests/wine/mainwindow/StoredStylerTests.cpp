// The stylers of the main form as its stored form gives them: which values
// the stored form holds for the ribbon styler and the preview menu styler,
// in which order, and that those values, not the styles' presets, decide
// the looks; and that a colour changed while the program runs repaints
// the controls that draw with it.
#include <windows.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Form.h"
#include "FormLoader.h"
#include "FormStreamReader.h"
#include "MainWindow.h"
#include "PropertyPath.h"
#include "Unit3.h"

namespace mainwindow {
namespace {

using pack::TAdvPreviewMenuOfficeStyler;
using pack::TAdvToolBarOfficeStyler;
using pack::TGlowButtonState;
using pack::TTabState;
using vcl::TColor;

// The main form's stored form, as the program carries it.
classes::FormObject StoredMainForm() {
    // A null module makes FindResourceW search the running executable's own resources, where the
    // stored form is kept under the name TTMSFORM3 with resource type 10.
    HRSRC info = FindResourceW(nullptr, L"TTMSFORM3", MAKEINTRESOURCEW(10));  // RT_RCDATA
    // A thrown exception fails whichever test called this and reports the message, whether the
    // call sits in a test body or in a helper.
    if (!info) throw std::runtime_error("no stored form TTMSFORM3");
    // LoadResource and LockResource give a pointer into the loaded module's image, so the bytes
    // need no freeing and stay valid while the program runs.
    const auto* bytes = static_cast<const uint8_t*>(LockResource(LoadResource(nullptr, info)));
    // The span is exactly SizeofResource bytes long, so the reader cannot run past the end of the
    // resource.
    return classes::ReadFormStream(std::span(bytes, SizeofResource(nullptr, info)));
}

// The returned reference points into form, so form must outlive it. Only the form's direct
// children are searched, and the first child with the name is the one returned.
const classes::FormObject& StoredComponent(const classes::FormObject& form, const std::string& name) {
    for (const classes::FormObject& child : form.Children)
        if (child.Name == name) return child;
    // A missing component throws rather than returning something empty, so the failure names the
    // component.
    throw std::runtime_error("no stored component " + name);
}

// The stored values of a component, less the designer's record of its place.
std::vector<const classes::FormProperty*> StoredValues(const classes::FormObject& component) {
    // The pointers point into component.Properties. The component must outlive the vector and its
    // property list must not change meanwhile. The stored order is kept, which the order checks on
    // Style depend on.
    std::vector<const classes::FormProperty*> values;
    for (const classes::FormProperty& property : component.Properties)
        if (property.Name != "Left" && property.Name != "Top") values.push_back(&property);
    return values;
}

// How many values each set holds: a set is named by the path's first part;
// the styler's own colours make sets of their own.
std::map<std::string, int> SetSizes(std::span<const classes::FormProperty* const> values) {
    std::map<std::string, int> sizes;
    for (const classes::FormProperty* value : values) {
        // The set is the name up to its first dot. With no dot, find gives npos and substr keeps
        // the whole name. For example, "TabAppearance.ColorHot" gives "TabAppearance", and
        // "BorderColor" stays "BorderColor".
        std::string set = value->Name.substr(0, value->Name.find('.'));
        // Only names that begin with RightHandleColor are merged into one set. "Color" and
        // "ColorHot" remain two separate sets.
        if (set.starts_with("RightHandleColor")) set = "RightHandleColor";
        // operator[] starts an unseen set at 0, so the first value of a set counts as 1.
        ++sizes[set];
    }
    return sizes;
}

TEST(StoredStylers, TheRibbonStylerStoresItsStyleThen281ValuesIn19Sets) {
    const classes::FormObject form = StoredMainForm();
    const auto values = StoredValues(StoredComponent(form, "AdvToolBarOfficeStyler1"));
    // The ASSERT stops the test before front() would be called on an empty vector.
    ASSERT_FALSE(values.empty());
    // Style must come first, ahead of every other stored value of this styler.
    EXPECT_EQ(values.front()->Name, "Style");
    EXPECT_EQ(values.front()->Value.Text, "bsOffice2010Blue");
    // The 19 sets add up to 281 values: 1+1+16+8+5+2+7+7+29+4+1+5+29+83+9+14+6+6+48.
    const std::map<std::string, int> expected = {
        {"BorderColor", 1},
        {"BorderColorHot", 1},
        {"ButtonAppearance", 16},
        {"CaptionAppearance", 8},
        {"CaptionFont", 5},
        {"ContainerAppearance", 2},
        {"Color", 7},
        {"ColorHot", 7},
        {"CompactGlowButtonAppearance", 29},
        {"DockColor", 4},
        {"FloatingWindowBorderColor", 1},
        {"Font", 5},
        {"GlowButtonAppearance", 29},
        {"GroupAppearance", 83},
        {"PageAppearance", 9},
        {"PagerCaption", 14},
        {"QATAppearance", 6},
        {"RightHandleColor", 6},
        {"TabAppearance", 48},
    };
    // subspan(1) leaves out the leading Style, so only the values that follow it are counted into
    // sets.
    EXPECT_EQ(SetSizes(std::span(values).subspan(1)), expected);
    // Given the set sizes, this total also follows from them. Checking it separately states the
    // count directly when the sets differ.
    EXPECT_EQ(values.size() - 1, 281u);
}

TEST(StoredStylers, ThePreviewMenuStylerStores97ValuesAndItsStyleLast) {
    const classes::FormObject form = StoredMainForm();
    const auto values = StoredValues(StoredComponent(form, "AdvPreviewMenuOfficeStyler1"));
    // This guards the call to back() below.
    ASSERT_FALSE(values.empty());
    EXPECT_EQ(values.back()->Name, "Style");
    EXPECT_EQ(values.back()->Value.Text, "psWindows7");
    // The five sets hold 8+1+1+58+29 = 97 values, so no separate total is needed here.
    const std::map<std::string, int> expected = {{"FrameAppearance", 8},
                                                 {"LeftFrameColor", 1},
                                                 {"RightFrameColor", 1},
                                                 {"MenuItemAppearance", 58},
                                                 {"ButtonAppearance", 29}};
    // first(size - 1) leaves out the trailing Style, which here must be the last stored value.
    EXPECT_EQ(SetSizes(std::span(values).first(values.size() - 1)), expected);
}

// Pairs a stored property's path with a reader that gets the live value from a styler. Colours and
// enumerations both fit in int64_t, so one Expected type serves every entry.
struct StylerValue {
    const char* Path;
    std::function<int64_t(const TAdvToolBarOfficeStyler&)> Read;
    int64_t Expected;
};

// Values the ribbon is known by. Those marked "stored only" are ones no
// preset writes: without the stored form they keep the classes' defaults.
const std::vector<StylerValue>& RibbonValues() {
    using S = const TAdvToolBarOfficeStyler&;
    // These helpers pick one state's look out of an appearance. The entries below capture them by
    // copy.
    auto glow = [](S s, TGlowButtonState state) { return s.GlowButtonAppearance()->Look(state); };
    auto compact = [](S s, TGlowButtonState state) { return s.CompactGlowButtonAppearance()->Look(state); };
    auto tab = [](S s, TTabState state) { return s.TabAppearance()->Look(state); };
    auto groupTab = [](S s, TTabState state) { return s.GroupAppearance()->TabAppearance()->Look(state); };
    // The static table is built once, on first call, and shared by both tests that check ribbon
    // values.
    static const std::vector<StylerValue> values = {
        {"BorderColor", [](S s) { return s.BorderColor(); }, 13087391},
        {"ButtonAppearance.ColorHot", [](S s) { return s.ButtonAppearance()->ColorHot(); }, 9102333},
        {"CaptionAppearance.CaptionTextColor", [](S s) { return s.CaptionAppearance()->CaptionTextColor(); }, 5978398},
        {"Color.Mirror.ColorMirrorTo", [](S s) { return s.Color()->Mirror()->ColorMirrorTo(); }, 16181724},
        {"DockColor.Steps", [](S s) { return s.DockColor()->Steps(); }, 128},
        {"GlowButtonAppearance.ColorHot", [=](S s) { return glow(s, TGlowButtonState::Hot).Color; }, 9102333},
        {"PageAppearance.ShadowColor", [](S s) { return s.PageAppearance()->ShadowColor(); }, 15126975},
        {"PagerCaption.ColorTo", [](S s) { return s.PagerCaption()->Look().ColorTo; }, 15389631},
        {"QATAppearance.BorderColor", [](S s) { return s.QATAppearance()->BorderColor(); }, 13087391},
        {"TabAppearance.ColorHot", [=](S s) { return tab(s, TTabState::Hot).Color; }, 16446701},
        {"GroupAppearance.Color", [](S s) { return s.GroupAppearance()->Look().Color; }, 4636927},
        {"GroupAppearance.TabAppearance.BorderColorHot", [=](S s) { return groupTab(s, TTabState::Hot).BorderColor; },
         1340927},
        // stored only
        {"GlowButtonAppearance.ColorDisabled", [=](S s) { return glow(s, TGlowButtonState::Disabled).Color; },
         15921906},
        {"GlowButtonAppearance.ColorMirrorDisabled",
         [=](S s) { return glow(s, TGlowButtonState::Disabled).ColorMirror; }, 11974326},
        {"CompactGlowButtonAppearance.ColorMirrorDisabled",
         [=](S s) { return compact(s, TGlowButtonState::Disabled).ColorMirror; }, 11974326},
        {"TabAppearance.Color", [=](S s) { return tab(s, TTabState::Normal).Color; }, vcl::clBtnFace},
        {"TabAppearance.ColorTo", [=](S s) { return tab(s, TTabState::Normal).ColorTo; }, vcl::clWhite},
        {"TabAppearance.ColorMirror", [=](S s) { return tab(s, TTabState::Normal).ColorMirror; }, vcl::clWhite},
        {"TabAppearance.HighLightColor", [](S s) { return s.TabAppearance()->HighLightColor(); }, 16775871},
        {"TabAppearance.BackGround.Direction",
         [](S s) { return static_cast<int64_t>(s.TabAppearance()->BackGround()->Direction()); },
         static_cast<int64_t>(pack::TGradientDirection::gdHorizontal)},
        {"GroupAppearance.TabAppearance.ColorMirror", [=](S s) { return groupTab(s, TTabState::Normal).ColorMirror; },
         vcl::clWhite},
        {"GroupAppearance.ToolBarAppearance.BorderColorHot",
         [](S s) { return s.GroupAppearance()->ToolBarAppearance()->BorderColorHot(); }, 13092807},
        {"GroupAppearance.ToolBarAppearance.Color.Direction",
         [](S s) { return static_cast<int64_t>(s.GroupAppearance()->ToolBarAppearance()->Color()->Direction()); },
         static_cast<int64_t>(pack::TGradientDirection::gdHorizontal)},
        {"PagerCaption.Font.Height", [](S s) { return s.PagerCaption()->Font()->Height(); }, -13},
        {"GroupAppearance.Font.Height", [](S s) { return s.GroupAppearance()->Font()->Height(); }, -11},
    };
    return values;
}

void ExpectRibbonValues(const TAdvToolBarOfficeStyler& styler) {
    // EXPECT rather than ASSERT lets every entry be checked. Each mismatch is reported with its
    // Path.
    for (const StylerValue& value : RibbonValues()) EXPECT_EQ(value.Read(styler), value.Expected) << value.Path;
}

TEST(StoredStylers, TheMainFormsRibbonStylerHoldsTheStoredValues) {
    // This styler is read from the stored form as part of building the shared main window.
    const TAdvToolBarOfficeStyler& styler = *MainWindow().AdvToolBarOfficeStyler1;
    EXPECT_EQ(styler.Style(), pack::TToolBarStyle::bsOffice2010Blue);
    ExpectRibbonValues(styler);
}

// The stored values follow the style, so they decide even under another
// style's preset: read with the Luna style, the ribbon styler's section
// still gives the Office 2010 blue values.
TEST(StoredStylers, TheStoredRibbonValuesDecideWhateverThePreset) {
    // A copy is needed rather than a reference: the form returned by StoredMainForm is a temporary
    // that ends with this statement.
    classes::FormObject styler = StoredComponent(StoredMainForm(), "AdvToolBarOfficeStyler1");
    // Only the value changes, so Style keeps its place ahead of the other stored values.
    for (classes::FormProperty& property : styler.Properties)
        if (property.Name == "Style") property.Value = classes::FormValue::Ident("bsOffice2007Luna");
    // A bare root form holding only the styler is enough for ReadRootComponent to read the styler
    // as a stored form would.
    classes::FormObject form;
    form.ClassName = "TForm";
    form.Name = "LunaForm";
    form.Children.push_back(styler);
    vcl::TForm root(nullptr);
    classes::ReadRootComponent(root, form);
    // dynamic_cast gives null if no component has that name or if it is of another class. The
    // ASSERT below then stops the test.
    const auto* read = dynamic_cast<TAdvToolBarOfficeStyler*>(root.FindComponent("AdvToolBarOfficeStyler1"));
    ASSERT_NE(read, nullptr);
    // This confirms the Luna style was read, so values that still match the list below cannot come
    // from the Office 2010 blue style.
    EXPECT_EQ(read->Style(), pack::TToolBarStyle::bsOffice2007Luna);
    ExpectRibbonValues(*read);
}

// The plain Windows 7 preset, written after the stored values, is in effect;
// the fonts, which no preset writes, are the stored ones.
TEST(StoredStylers, TheMainFormsPreviewMenuStylerHoldsThePlainWindows7Values) {
    // The main window's preview menu styler is read from the stored form, with Style applied last.
    const TAdvPreviewMenuOfficeStyler& styler = *MainWindow().AdvPreviewMenuOfficeStyler1;
    const auto* items = styler.MenuItemAppearance();
    EXPECT_EQ(styler.Style(), pack::TPreviewMenuStyle::psWindows7);
    EXPECT_EQ(items->Look(TGlowButtonState::Normal).TextColor, vcl::clBlack);
    EXPECT_EQ(items->Look(TGlowButtonState::Hot).Color, 16645114);
    EXPECT_EQ(styler.FrameAppearance()->Look().BorderColor, 13542013);
    EXPECT_EQ(styler.RightFrameColor(), 15657705);
    EXPECT_EQ(styler.FrameAppearance()->CaptionBackground(), 15656925);
    // All four fonts of the menu items are checked to be Segoe UI.
    for (const vcl::TFont* font :
         {items->Font(), items->SubMenuCaptionFont(), items->SubItemTitleFont(), items->SubItemFont()})
        EXPECT_EQ(font->Name(), "Segoe UI");
    // Of the two sub-item fonts, only the title font is bold.
    EXPECT_TRUE(items->SubItemTitleFont()->Style().Contains(vcl::TFontStyle::fsBold));
    EXPECT_FALSE(items->SubItemFont()->Style().Contains(vcl::TFontStyle::fsBold));
}

// --- Changes while the program runs ---------------------------------------------

struct RunTimeChange {
    // Names the case for SCOPED_TRACE.
    const char* Name;
    // Returns the object whose property Path is resolved against: a styler or a control.
    std::function<classes::TObject&(TTMSForm3&)> Holder;
    const char* Path;
    // Writing Stored back after each case leaves the shared main window as the stored form built
    // it.
    TColor Stored;  // the value the stored form gives
    // Lists the controls that must be invalidated by a new value.
    std::vector<FormControl> Repainted;
};

// With a null rectangle, GetUpdateRect only reports whether the window has a non-empty update
// region, that is, a paint still pending.
bool AwaitsRepaint(vcl::TWinControl& control) { return GetUpdateRect(control.Handle(), nullptr, FALSE) != FALSE; }

// A new value repaints every control drawing with it; the value it already has repaints none.
TEST(StoredStylers, AColourChangedAtRunTimeRepaintsWhatShowsIt) {
    // The one shared main window is used here, so every case writes its stored value back before
    // the next case.
    TTMSForm3& form = MainWindow();
    const RunTimeChange changes[] = {
        {"the ribbon styler's group colour",
         [](TTMSForm3& f) -> classes::TObject& { return *f.AdvToolBarOfficeStyler1; },
         "Color.Color",
         16643823,
         {Field(&TTMSForm3::AdvToolBarPager1), Field(&TTMSForm3::AdvToolBar1)}},
        {"the ribbon styler's hot tab colour",
         [](TTMSForm3& f) -> classes::TObject& { return *f.AdvToolBarOfficeStyler1; },
         "TabAppearance.ColorHot",
         16446701,
         {Field(&TTMSForm3::AdvToolBarPager1), Field(&TTMSForm3::AdvToolBar1)}},
        {"the status bar styler's light panels",
         [](TTMSForm3& f) -> classes::TObject& { return *f.AdvOfficeStatusBarOfficeStyler1; },
         "PanelAppearanceLight.Color",
         16643823,
         {Field(&TTMSForm3::AdvOfficeStatusBar1)}},
        {"the test button's appearance",
         [](TTMSForm3& f) -> classes::TObject& { return *f.AdvGlowButton1; },
         "Appearance.ColorHot",
         9102333,
         {Field(&TTMSForm3::AdvGlowButton1)}},
        {"the application button's appearance",
         [](TTMSForm3& f) -> classes::TObject& { return *f.AdvShapeButton1; },
         "Appearance.Color",
         14318910,
         {Field(&TTMSForm3::AdvShapeButton1)}},
    };
    for (const RunTimeChange& change : changes) {
        // Any failure inside this iteration carries the case's name.
        SCOPED_TRACE(change.Name);
        classes::TObject& holder = change.Holder(form);
        // Lets pending paints happen, then validates the listed controls to clear whatever update
        // region is left. The next check then sees only what the assignment itself invalidated.
        auto settle = [&] {
            LetWindowsSettle(form);
            for (const FormControl& control : change.Repainted) ValidateRect(control(form).Handle(), nullptr);
        };
        settle();
        // The check below assumes clRed differs from the value the property holds at this point.
        classes::AssignPropertyPath(holder, change.Path, classes::FormValue::Int(vcl::clRed));
        // Every listed control, not just one of them, must be waiting to repaint.
        for (const FormControl& control : change.Repainted) EXPECT_TRUE(AwaitsRepaint(control(form)));
        settle();
        // The second write of clRed is an assignment of the value already held, which must
        // invalidate nothing.
        classes::AssignPropertyPath(holder, change.Path, classes::FormValue::Int(vcl::clRed));
        // The message tells this failure apart from one after the first assignment.
        for (const FormControl& control : change.Repainted)
            EXPECT_FALSE(AwaitsRepaint(control(form))) << "the same value again";
        // What the stored form holds, for the tests that follow.
        classes::AssignPropertyPath(holder, change.Path, classes::FormValue::Int(change.Stored));
    }
}

}  // namespace
}  // namespace mainwindow
