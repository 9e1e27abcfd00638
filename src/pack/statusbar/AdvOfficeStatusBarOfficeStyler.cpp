/*
 * Keeps a status bar styler's colour presets and applies one whenever the style changes. Each
 * preset row holds an outline colour and two normal gradients, one for light panels and one for
 * dark panels. The two appearances share the rest of the row: panel borders, hot and down
 * gradients, and text colour. Styles without a row of their own borrow another style's row.
 * SetStyle resolves the preset and builds the normal, hot and down looks for each appearance
 * through PanelLooks. It stores the border colour and both sets of looks inside one change batch,
 * then calls Changed.
 */
#include "statusbar/AdvOfficeStatusBarOfficeStyler.h"

#include <algorithm>
#include <utility>

#include "ClassInfo.h"
#include "Properties.h"
#include "ValueField.h"

namespace pack {

namespace {

using S = TOfficeStatusBarStyle;
using vcl::clNone;
using vcl::TColor;

// A two-colour gradient, running from From to To.
struct Gradient {
    TColor From, To;
};

// A style's colours. Light and dark panels differ only in their normal
// gradient; they share the panel borders, the hot and down looks and the text colour.
struct StylePreset {
    TOfficeStatusBarStyle Style;
    // Becomes the styler's BorderColor.
    TColor Outline;
    Gradient Light, Dark;
    // Borders for the panels' normal, hot and down looks. clNone in the normal border means a
    // panel at rest draws no border colour.
    TColor Border, BorderHot, BorderDown;
    Gradient Hot, Down;
    TColor Text;
};

// The order of these rows does not matter, because PresetOf searches them by style rather than by
// index.
constexpr StylePreset Presets[] = {
    // style, outline, light, dark,
    //     panel border (normal, hot, down), hot, down, text
    // in $BBGGRR; the Office 2010 blue row is written as stored forms hold it.
    {S::psOffice2003Blue,
     0x962D00,
     {0xFEECDD, 0xE2A981},
     {0xE2A981, 0x9F5B26},
     clNone,
     0x800000,
     0x800000,
     {0xCCF4FF, 0x91D0FF},
     {0x4E91FE, 0x8ED3FF},
     0x000000},
    {S::psOffice2003Silver,
     0x947C7C,
     {0xF7F3F3, 0xD3C0C0},
     {0xD3C0C0, 0x9A7B7C},
     clNone,
     0x6F4B4B,
     0x6F4B4B,
     {0xCCF4FF, 0x91D0FF},
     {0x4E91FE, 0x8ED3FF},
     0x000000},
    {S::psOffice2003Olive,
     0x588060,
     {0xDCFFFF, 0x8CC0B1},
     {0x8CC0B1, 0x5D8B7A},
     clNone,
     0x385D3F,
     0x385D3F,
     {0xCCF4FF, 0x91D0FF},
     {0x4E91FE, 0x8ED3FF},
     0x000000},
    {S::psWindowsXP,
     0x808080,
     {0xFFFFFF, 0xD8E9EC},
     {0xD8E9EC, 0xA0B5B9},
     clNone,
     0x6F4B4B,
     0x6F4B4B,
     {0xEFD3C6, 0xEFD3C6},
     {0xE2B598, 0xE2B598},
     0x000000},
    {S::psOffice2007Luna,
     0xB07D56,
     {0xFFEFE3, 0xF6D8C4},
     {0xF6D8C4, 0xE4B99E},
     clNone,
     0x99CEDB,
     0x45667B,
     {0xCCF4FF, 0x6BD0FF},
     {0x4E91FE, 0x8ED3FF},
     0x8B4215},
    {S::psOffice2007Obsidian,
     0x4C4C4C,
     {0xE0E0E0, 0xBDBDBD},
     {0xBDBDBD, 0x8E8E8E},
     clNone,
     0x99CEDB,
     0x45667B,
     {0xCCF4FF, 0x6BD0FF},
     {0x4E91FE, 0x8ED3FF},
     0x000000},
    {S::psOffice2010Blue,
     10981241,
     {16643823, 15784647},
     {16181468, 10981241},
     clNone,
     5819121,
     3181250,
     {14285309, 9102333},
     {8122111, 7131391},
     7551263},
    {S::psOffice2010Silver,
     0xA8AEB5,
     {0xFFFFFF, 0xEDE9E6},
     {0xEDE9E6, 0xC9C3BE},
     clNone,
     5819121,
     3181250,
     {14285309, 9102333},
     {8122111, 7131391},
     0x5D5D5D},
    {S::psOffice2010Black,
     0x3C3C3C,
     {0xDADADA, 0x9F9F9F},
     {0x9F9F9F, 0x5C5C5C},
     clNone,
     5819121,
     3181250,
     {14285309, 9102333},
     {8122111, 7131391},
     0x000000},
};

// Styles without colours of their own take those of a close relative.
constexpr std::pair<TOfficeStatusBarStyle, TOfficeStatusBarStyle> Borrowed[] = {
    {S::psOffice2003Classic, S::psWindowsXP}, {S::psWhidbey, S::psWindowsXP},
    {S::psTerminal, S::psWindowsXP},          {S::psOffice2007Silver, S::psOffice2010Silver},
    {S::psWindowsVista, S::psOffice2007Luna}, {S::psWindows7, S::psOffice2007Luna},
};

// Null for psCustom, which has no preset.
const StylePreset* PresetOf(TOfficeStatusBarStyle style) {
    // Borrowing is applied in a single pass. A lender is never looked up again, so every lender
    // must have a row of its own; for example, psWindows7 becomes psOffice2007Luna, which has one.
    for (const auto& [borrower, lender] : Borrowed)
        if (borrower == style) style = lender;
    // A linear search over the nine rows.
    const auto found = std::find_if(std::begin(Presets), std::end(Presets),
                                    [style](const StylePreset& p) { return p.Style == style; });
    // psCustom is neither borrowed nor listed, so it yields null.
    return found == std::end(Presets) ? nullptr : found;
}

// The mirrored lower half is kept for the hot and down looks, where it runs
// back from the second colour to the first.
TStatusPanelLooks PanelLooks(const StylePreset& p, const Gradient& normal) {
    // Builds one look. The text colour always comes from the preset, so all three looks of a panel
    // draw their text alike.
    const auto look = [&p](TColor border, const Gradient& gradient, TColor mirror, TColor mirrorTo) {
        return TStateLook{.Color = gradient.From,
                          .ColorTo = gradient.To,
                          .ColorMirror = mirror,
                          .ColorMirrorTo = mirrorTo,
                          .BorderColor = border,
                          .TextColor = p.Text};
    };
    // The normal look sets no mirror colours, so it draws the plain gradient. For hot and down,
    // the mirror runs from To back to From; a hot gradient From to To thus gets a lower half from
    // To to From.
    return {.Normal = look(p.Border, normal, clNone, clNone),
            .Hot = look(p.BorderHot, p.Hot, p.Hot.To, p.Hot.From),
            .Down = look(p.BorderDown, p.Down, p.Down.To, p.Down.From),
            .TextStyle = {}};
}

}  // namespace

const classes::TClassInfo& TAdvOfficeStatusBarOfficeStyler::StaticClassInfo() {
    using namespace classes;
    static const TClassInfo info = [] {
        using C = TAdvOfficeStatusBarOfficeStyler;
        TClassInfo c("TAdvOfficeStatusBarOfficeStyler", &TComponent::StaticClassInfo(), FactoryOf<C>());
        // Style is registered through SetStyle, so a Style value read from a stored form replaces
        // BorderColor and both panel appearances.
        c.Add(EnumProperty("Style", &C::SetStyle, OfficeStyleNames));
        // BorderColor is bound straight to its field, and the form can name it with a colour
        // identifier.
        c.Add(IntegerField("BorderColor", &C::FBorderColor, vcl::IdentToColor));
        c.Add(ObjectProperty("PanelAppearanceLight", &C::PanelAppearanceLight));
        c.Add(ObjectProperty("PanelAppearanceDark", &C::PanelAppearanceDark));
        return c;
    }();
    return info;
}

TAdvOfficeStatusBarOfficeStyler::TAdvOfficeStatusBarOfficeStyler(TComponent* owner)
    : TStyler(owner),
      FPanelAppearanceLight(std::make_unique<TStatusBarPanelAppearance>()),
      FPanelAppearanceDark(std::make_unique<TStatusBarPanelAppearance>()) {
    Watch({FPanelAppearanceLight.get(), FPanelAppearanceDark.get()});
    // Whatever FStyle starts as, it is psWindowsXP after this call. The next call therefore
    // differs from it, so the early return in SetStyle cannot skip the Office 2003 blue preset.
    SetStyle(TOfficeStatusBarStyle::psWindowsXP);
    SetStyle(TOfficeStatusBarStyle::psOffice2003Blue);
}

void TAdvOfficeStatusBarOfficeStyler::SetStyle(TOfficeStatusBarStyle style) {
    // Choosing the current style again rewrites nothing, so colours edited after a style was
    // chosen survive.
    if (style == FStyle) return;
    // The style is recorded before the preset check. psCustom is therefore kept as the style,
    // while the current colours stay untouched and no change is announced.
    FStyle = style;
    const StylePreset* preset = PresetOf(style);
    if (!preset) return;
    {
        // One notice for the whole preset.
        ChangeBatch batch(*this);
        FBorderColor = preset->Outline;
        // Light and dark panels get the same hot and down looks and differ only in their normal
        // gradient.
        FPanelAppearanceLight->SetAllLooks(PanelLooks(*preset, preset->Light));
        FPanelAppearanceDark->SetAllLooks(PanelLooks(*preset, preset->Dark));
    }
    // Runs after the batch's scope has closed, once all three values are in place.
    Changed();
}

}  // namespace pack
