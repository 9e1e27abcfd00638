/*
 * Maps each toolbar style to the component style it pushes and to a palette, and writes that
 * palette into a TAdvToolBarOfficeStyler by property path. A palette is a struct of named colours,
 * and each row table pairs a property path with a pointer to one palette member, so a single table
 * serves every style. WriteToolBarPreset finds the preset by the style's ordinal. It writes the
 * styler's own rows, then the row sets the styler keeps under two prefixes, then the tab-group
 * overrides, the fixed directions and steps, and the vertical gradient directions. Last it writes
 * the interface font name into every listed font path.
 */
#include "ribbon/ToolBarStylePresets.h"

#include <windows.h>

#include <versionhelpers.h>

#include <iterator>
#include <string>

#include "core/StylePreset.h"

namespace pack {

namespace {

using vcl::TColor;

// The colours a preset is made of; the rows below say where each one goes.
struct ToolBarPalette {
    // Groups, buttons and borders at rest.
    TColor Face, FaceTo, Border, BorderHot, GroupHot, Text;
    // Buttons under the pointer and pressed, disabled tabs, and the accent of
    // tab groups: amber and grey, which the Office styles share.
    TColor Hot = 9102333, HotTo = 14285309, Down = 7131391, DownTo = 8122111, HotBorder = 5819121, DownBorder = 3181250,
           Accent = 4636927, AccentBorder = 1340927, AccentText = vcl::clWhite, Disabled = 15921906,
           DisabledText = vcl::clGray;
    // The page, the caption areas and the groups of tab-group pages.
    TColor Page, PageTo, PageEnd, CaptionHot, PagerCaptionTo, PageShadow, PageHighlight;
    // The tabs.
    TColor TabHot, TabHotTo, TabHotMirror, TabHotBorder, TabSelectedBorder, TabHighlightDown;
    // The caption text, and what no style draws.
    TColor CaptionText = vcl::clGray, CaptionTextExtended = vcl::clBlue, None = vcl::clNone;
};

// Only bsOffice2010Blue uses this palette. Its colours are plain TColor numbers, not Rgb calls. It
// takes the struct's defaults for the hot, down, accent and disabled colours and for the caption
// text.
constexpr ToolBarPalette Office2010Blue = {
    .Face = 16643823,
    .FaceTo = 15784647,
    .Border = 13087391,
    .BorderHot = 14074033,
    .GroupHot = 16248291,
    .Text = 5978398,
    .Page = 16775925,
    .PageTo = 16445413,
    .PageEnd = 16181724,
    .CaptionHot = 16117737,
    .PagerCaptionTo = 15389631,
    .PageShadow = 15126975,
    .PageHighlight = 13416873,
    .TabHot = 16446701,
    .TabHotTo = 16710903,
    .TabHotMirror = 16710906,
    .TabHotBorder = 12236209,
    .TabSelectedBorder = 14404024,
    .TabHighlightDown = 16181209,
};

// Shared by the Office 2003, 2007 and 2010 silver styles. It keeps the struct's default hot, down
// and accent colours.
constexpr ToolBarPalette Silver = {
    .Face = Rgb(255, 255, 255),
    .FaceTo = Rgb(228, 232, 238),
    .Border = Rgb(197, 202, 210),
    .BorderHot = Rgb(177, 184, 194),
    .GroupHot = Rgb(248, 249, 250),
    .Text = Rgb(76, 83, 92),
    .Page = Rgb(255, 255, 255),
    .PageTo = Rgb(243, 245, 248),
    .PageEnd = Rgb(232, 236, 241),
    .CaptionHot = Rgb(237, 240, 244),
    .PagerCaptionTo = Rgb(222, 227, 233),
    .PageShadow = Rgb(210, 214, 220),
    .PageHighlight = Rgb(190, 196, 204),
    .TabHot = Rgb(243, 245, 248),
    .TabHotTo = Rgb(252, 252, 253),
    .TabHotMirror = Rgb(252, 252, 253),
    .TabHotBorder = Rgb(184, 190, 199),
    .TabSelectedBorder = Rgb(197, 202, 210),
    .TabHighlightDown = Rgb(232, 236, 241),
};

// Shared by bsOffice2007Obsidian and bsOffice2010Black. Its Text is white against the grey faces.
constexpr ToolBarPalette Black = {
    .Face = Rgb(137, 137, 137),
    .FaceTo = Rgb(98, 98, 98),
    .Border = Rgb(76, 76, 76),
    .BorderHot = Rgb(60, 60, 60),
    .GroupHot = Rgb(170, 170, 170),
    .Text = Rgb(255, 255, 255),
    .Page = Rgb(183, 183, 183),
    .PageTo = Rgb(160, 160, 160),
    .PageEnd = Rgb(140, 140, 140),
    .CaptionHot = Rgb(150, 150, 150),
    .PagerCaptionTo = Rgb(70, 70, 70),
    .PageShadow = Rgb(90, 90, 90),
    .PageHighlight = Rgb(110, 110, 110),
    .TabHot = Rgb(120, 120, 120),
    .TabHotTo = Rgb(140, 140, 140),
    .TabHotMirror = Rgb(140, 140, 140),
    .TabHotBorder = Rgb(60, 60, 60),
    .TabSelectedBorder = Rgb(76, 76, 76),
    .TabHighlightDown = Rgb(150, 150, 150),
};

// Shared by bsOffice2003Blue, bsOffice2007Luna, bsWindowsVista and bsWindows7.
constexpr ToolBarPalette Luna = {
    .Face = Rgb(221, 232, 245),
    .FaceTo = Rgb(199, 216, 237),
    .Border = Rgb(141, 178, 227),
    .BorderHot = Rgb(101, 147, 207),
    .GroupHot = Rgb(234, 242, 251),
    .Text = Rgb(21, 66, 139),
    .Page = Rgb(219, 230, 244),
    .PageTo = Rgb(201, 217, 237),
    .PageEnd = Rgb(191, 219, 255),
    .CaptionHot = Rgb(194, 217, 240),
    .PagerCaptionTo = Rgb(191, 219, 255),
    .PageShadow = Rgb(171, 190, 219),
    .PageHighlight = Rgb(230, 240, 250),
    .TabHot = Rgb(215, 232, 251),
    .TabHotTo = Rgb(238, 244, 252),
    .TabHotMirror = Rgb(238, 244, 252),
    .TabHotBorder = Rgb(141, 178, 227),
    .TabSelectedBorder = Rgb(141, 178, 227),
    .TabHighlightDown = Rgb(201, 217, 237),
};

// Only bsOffice2003Olive uses this palette.
constexpr ToolBarPalette Olive = {
    .Face = Rgb(255, 255, 237),
    .FaceTo = Rgb(181, 196, 143),
    .Border = Rgb(96, 128, 88),
    .BorderHot = Rgb(63, 93, 56),
    .GroupHot = Rgb(250, 251, 230),
    .Text = Rgb(63, 93, 56),
    .Page = Rgb(244, 247, 222),
    .PageTo = Rgb(217, 217, 167),
    .PageEnd = Rgb(193, 198, 156),
    .CaptionHot = Rgb(230, 233, 195),
    .PagerCaptionTo = Rgb(193, 198, 156),
    .PageShadow = Rgb(150, 160, 120),
    .PageHighlight = Rgb(250, 250, 240),
    .TabHot = Rgb(244, 247, 222),
    .TabHotTo = Rgb(255, 255, 237),
    .TabHotMirror = Rgb(255, 255, 237),
    .TabHotBorder = Rgb(96, 128, 88),
    .TabSelectedBorder = Rgb(96, 128, 88),
    .TabHighlightDown = Rgb(217, 217, 167),
};

// The classic styles follow the Windows colours.
constexpr TColor clBtnShadow = vcl::SystemColor(COLOR_BTNSHADOW);
constexpr TColor clBtnHighlight = vcl::SystemColor(COLOR_BTNHIGHLIGHT);
// Shared by bsOffice2003Classic, bsWindowsXP, bsWindowsClassic, bsWhidbey and bsTerminal. It
// overrides the hot, down, accent and disabled defaults. AccentText, DisabledText and both caption
// text colours keep the struct's defaults.
constexpr ToolBarPalette Classic = {
    .Face = vcl::clWindow,
    .FaceTo = vcl::clBtnFace,
    .Border = clBtnShadow,
    .BorderHot = vcl::clHighlight,
    .GroupHot = vcl::clWindow,
    .Text = vcl::clBtnText,
    .Hot = Rgb(182, 189, 210),
    .HotTo = Rgb(182, 189, 210),
    .Down = Rgb(133, 146, 181),
    .DownTo = Rgb(133, 146, 181),
    .HotBorder = vcl::clHighlight,
    .DownBorder = vcl::clHighlight,
    .Accent = Rgb(182, 189, 210),
    .AccentBorder = vcl::clHighlight,
    .Disabled = vcl::clBtnFace,
    .Page = vcl::clBtnFace,
    .PageTo = vcl::clBtnFace,
    .PageEnd = vcl::clBtnFace,
    .CaptionHot = vcl::clBtnFace,
    .PagerCaptionTo = vcl::clBtnFace,
    .PageShadow = clBtnShadow,
    .PageHighlight = clBtnHighlight,
    .TabHot = vcl::clWindow,
    .TabHotTo = vcl::clWindow,
    .TabHotMirror = vcl::clWindow,
    .TabHotBorder = clBtnShadow,
    .TabSelectedBorder = clBtnShadow,
    .TabHighlightDown = vcl::clBtnFace,
};

// One row per toolbar style: the component style pushed to pagers and the colours written into the
// styler.
struct StylePreset {
    TToolBarStyle Style;
    TTMSStyle ComponentStyle;
    // Points at one of the constant palettes above, and several styles share one palette. A null
    // palette makes WriteToolBarPreset return before writing anything.
    const ToolBarPalette* Palette;  // none for bsCustom
};

// The rows must follow TToolBarStyle's order with no gaps, because PresetOf indexes this table by
// ordinal. bsWindowsClassic pushes tsOffice2003Classic rather than a component style of its own.
constexpr StylePreset Presets[] = {
    {TToolBarStyle::bsOffice2003Blue, TTMSStyle::tsOffice2003Blue, &Luna},
    {TToolBarStyle::bsOffice2003Silver, TTMSStyle::tsOffice2003Silver, &Silver},
    {TToolBarStyle::bsOffice2003Olive, TTMSStyle::tsOffice2003Olive, &Olive},
    {TToolBarStyle::bsOffice2003Classic, TTMSStyle::tsOffice2003Classic, &Classic},
    {TToolBarStyle::bsOffice2007Luna, TTMSStyle::tsOffice2007Luna, &Luna},
    {TToolBarStyle::bsOffice2007Obsidian, TTMSStyle::tsOffice2007Obsidian, &Black},
    {TToolBarStyle::bsWindowsXP, TTMSStyle::tsWindowsXP, &Classic},
    {TToolBarStyle::bsWindowsClassic, TTMSStyle::tsOffice2003Classic, &Classic},
    {TToolBarStyle::bsWhidbey, TTMSStyle::tsWhidbey, &Classic},
    {TToolBarStyle::bsCustom, TTMSStyle::tsCustom, nullptr},
    {TToolBarStyle::bsOffice2007Silver, TTMSStyle::tsOffice2007Silver, &Silver},
    {TToolBarStyle::bsWindowsVista, TTMSStyle::tsWindowsVista, &Luna},
    {TToolBarStyle::bsWindows7, TTMSStyle::tsWindows7, &Luna},
    {TToolBarStyle::bsTerminal, TTMSStyle::tsTerminal, &Classic},
    {TToolBarStyle::bsOffice2010Blue, TTMSStyle::tsOffice2010Blue, &Office2010Blue},
    {TToolBarStyle::bsOffice2010Silver, TTMSStyle::tsOffice2010Silver, &Silver},
    {TToolBarStyle::bsOffice2010Black, TTMSStyle::tsOffice2010Black, &Black},
};

// The table is looked up by the style's ordinal.
static_assert([] {
    // Each row's style must equal its index; for example, row 9 must be bsCustom.
    for (size_t i = 0; i < std::size(Presets); ++i)
        if (static_cast<size_t>(Presets[i].Style) != i) return false;
    // The table must also end exactly at bsOffice2010Black. With 17 rows, that enumerator's
    // ordinal must be 16.
    return std::size(Presets) == static_cast<size_t>(TToolBarStyle::bsOffice2010Black) + 1;
}());

// Precondition: style must be an enumerator no later than bsOffice2010Black, since the index is
// not range-checked.
const StylePreset& PresetOf(TToolBarStyle style) { return Presets[static_cast<size_t>(style)]; }

using P = ToolBarPalette;

using ColorRow = PresetRow<ToolBarPalette>;

// The styler's own colours and the sets it keeps once.
constexpr ColorRow StylerRows[] = {
    {"BorderColor", &P::Border},
    {"BorderColorHot", &P::BorderHot},
    {"FloatingWindowBorderColor", &P::BorderHot},
    {"RightHandleColor", &P::Face},
    {"RightHandleColorTo", &P::FaceTo},
    {"RightHandleColorHot", &P::HotTo},
    {"RightHandleColorHotTo", &P::Hot},
    {"RightHandleColorDown", &P::DownTo},
    {"RightHandleColorDownTo", &P::Down},
    {"ButtonAppearance.Color", &P::Face},
    {"ButtonAppearance.ColorTo", &P::FaceTo},
    {"ButtonAppearance.ColorHot", &P::Hot},
    {"ButtonAppearance.ColorHotTo", &P::HotTo},
    {"ButtonAppearance.BorderHotColor", &P::HotBorder},
    {"ButtonAppearance.ColorDown", &P::Down},
    {"ButtonAppearance.ColorDownTo", &P::DownTo},
    {"ButtonAppearance.BorderDownColor", &P::DownBorder},
    {"ButtonAppearance.ColorChecked", &P::HotTo},
    {"ButtonAppearance.ColorCheckedTo", &P::Down},
    {"ButtonAppearance.BorderCheckedColor", &P::DownBorder},
    {"Color.Color", &P::Face},
    {"Color.ColorTo", &P::FaceTo},
    {"Color.Mirror.Color", &P::Page},
    {"Color.Mirror.ColorTo", &P::PageTo},
    {"Color.Mirror.ColorMirror", &P::PageTo},
    {"Color.Mirror.ColorMirrorTo", &P::PageEnd},
    {"ColorHot.Color", &P::GroupHot},
    {"ColorHot.ColorTo", &P::Face},
    {"ColorHot.Mirror.Color", &P::Page},
    {"ColorHot.Mirror.ColorTo", &P::PageTo},
    {"ColorHot.Mirror.ColorMirror", &P::PageTo},
    {"ColorHot.Mirror.ColorMirrorTo", &P::CaptionHot},
    {"DockColor.Color", &P::FaceTo},
    {"DockColor.ColorTo", &P::Face},
    {"GroupAppearance.Color", &P::Accent},
    {"GroupAppearance.ColorTo", &P::Accent},
    {"GroupAppearance.ColorMirror", &P::Accent},
    {"GroupAppearance.ColorMirrorTo", &P::Accent},
    {"GroupAppearance.BorderColor", &P::AccentBorder},
    {"GroupAppearance.TextColor", &P::AccentText},
    {"GroupAppearance.ToolBarAppearance.BorderColor", &P::Border},
    {"GroupAppearance.ToolBarAppearance.Color.Color", &P::Page},
    {"GroupAppearance.ToolBarAppearance.Color.ColorTo", &P::PageEnd},
    {"GroupAppearance.ToolBarAppearance.ColorHot.Color", &P::Page},
    {"GroupAppearance.ToolBarAppearance.ColorHot.ColorTo", &P::CaptionHot},
    {"PagerCaption.Color", &P::Page},
    {"PagerCaption.ColorTo", &P::PagerCaptionTo},
    {"PagerCaption.ColorMirror", &P::PagerCaptionTo},
    {"PagerCaption.ColorMirrorTo", &P::PagerCaptionTo},
    {"PagerCaption.BorderColor", &P::Border},
    {"PagerCaption.TextColor", &P::CaptionText},
    {"PagerCaption.TextColorExtended", &P::CaptionTextExtended},
    {"QATAppearance.Color", &P::Face},
    {"QATAppearance.ColorTo", &P::FaceTo},
    {"QATAppearance.BorderColor", &P::Border},
    {"QATAppearance.FullSizeColor", &P::Face},
    {"QATAppearance.FullSizeColorTo", &P::FaceTo},
    {"QATAppearance.FullSizeBorderColor", &P::Border},
};

// Sets the styler keeps twice, once under each of the prefixes.
constexpr ColorRow GlowButtonRows[] = {
    {"Color", &P::Face},
    {"ColorTo", &P::FaceTo},
    {"ColorMirror", &P::FaceTo},
    {"ColorMirrorTo", &P::FaceTo},
    {"BorderColor", &P::Border},
    {"ColorHot", &P::Hot},
    {"ColorHotTo", &P::HotTo},
    {"ColorMirrorHot", &P::HotTo},
    {"ColorMirrorHotTo", &P::Hot},
    {"BorderColorHot", &P::HotBorder},
    {"ColorDown", &P::Down},
    {"ColorDownTo", &P::DownTo},
    {"ColorMirrorDown", &P::DownTo},
    {"ColorMirrorDownTo", &P::Down},
    {"BorderColorDown", &P::DownBorder},
    {"ColorChecked", &P::HotTo},
    {"ColorCheckedTo", &P::Down},
    {"ColorMirrorChecked", &P::Down},
    {"ColorMirrorCheckedTo", &P::Down},
    {"BorderColorChecked", &P::DownBorder},
};
// Each GlowButtonRows path is appended to both prefixes. For example, "Color" is written as
// "GlowButtonAppearance.Color" and as "CompactGlowButtonAppearance.Color", so the 20 rows give 40
// assignments.
constexpr const char* GlowButtonPrefixes[] = {"GlowButtonAppearance.", "CompactGlowButtonAppearance."};

// Normal captions use PageEnd for the fill and the border alike, and hot captions use CaptionHot
// for all three. A caption's border therefore never stands out from its fill; only the text takes
// the palette's Text colour.
constexpr ColorRow CaptionRows[] = {
    {"CaptionColor", &P::PageEnd},
    {"CaptionColorTo", &P::PageEnd},
    {"CaptionBorderColor", &P::PageEnd},
    {"CaptionTextColor", &P::Text},
    {"CaptionColorHot", &P::CaptionHot},
    {"CaptionColorHotTo", &P::CaptionHot},
    {"CaptionBorderColorHot", &P::CaptionHot},
    {"CaptionTextColorHot", &P::Text},
};
// The bar's captions and the tab group's captions get identical colours.
constexpr const char* CaptionPrefixes[] = {"CaptionAppearance.", "GroupAppearance.CaptionAppearance."};

// The mirror gradient starts at PageTo, the colour where the upper gradient ends, so the two
// halves meet without a visible step.
constexpr ColorRow PageRows[] = {
    {"Color", &P::Page},
    {"ColorTo", &P::PageTo},
    {"ColorMirror", &P::PageTo},
    {"ColorMirrorTo", &P::PageEnd},
    {"BorderColor", &P::Border},
    {"ShadowColor", &P::PageShadow},
    {"HighLightColor", &P::PageHighlight},
};
// Page sets at the top level and inside GroupAppearance receive the same seven colours.
constexpr const char* PagePrefixes[] = {"PageAppearance.", "GroupAppearance.PageAppearance."};

// The normal tab keeps its own colours: only its border and text are the style's.
constexpr ColorRow TabRows[] = {
    {"BorderColor", &P::Border},
    {"TextColor", &P::Text},
    {"ColorHot", &P::TabHot},
    {"ColorHotTo", &P::TabHotTo},
    {"ColorMirrorHot", &P::TabHotMirror},
    {"ColorMirrorHotTo", &P::TabHotTo},
    {"BorderColorHot", &P::TabHotBorder},
    {"TextColorHot", &P::Text},
    {"ColorSelected", &P::Page},
    {"ColorSelectedTo", &P::Page},
    {"ColorMirrorSelected", &P::Page},
    {"ColorMirrorSelectedTo", &P::Page},
    {"BorderColorSelected", &P::TabSelectedBorder},
    {"BorderColorSelectedHot", &P::TabSelectedBorder},
    {"TextColorSelected", &P::Text},
    {"ColorDisabled", &P::Disabled},
    {"ColorDisabledTo", &P::Disabled},
    {"ColorMirrorDisabled", &P::Disabled},
    {"ColorMirrorDisabledTo", &P::Disabled},
    {"BorderColorDisabled", &P::None},
    {"TextColorDisabled", &P::DisabledText},
    {"ShadowColor", &P::Border},
    {"HighLightColorHot", &P::Face},
    {"HighLightColorSelected", &P::Border},
    {"HighLightColorSelectedHot", &P::FaceTo},
    {"HighLightColorDown", &P::TabHighlightDown},
    {"BackGround.Color", &P::TabHot},
    {"BackGround.ColorTo", &P::TabHotMirror},
};
// Under the GroupAppearance prefix, two of these rows are overwritten later by TabGroupRows, so
// the group's tabs end up with different hot and selected borders than the top-level tabs.
constexpr const char* TabPrefixes[] = {"TabAppearance.", "GroupAppearance.TabAppearance."};

// The tabs of a tab group stand out in the group's accent.
constexpr ColorRow TabGroupRows[] = {
    {"GroupAppearance.TabAppearance.BorderColorHot", &P::AccentBorder},
    {"GroupAppearance.TabAppearance.BorderColorSelected", &P::AccentBorder},
};

// Directions and steps, alike in every style: what a preset writes besides colours.
struct FixedRow {
    // A dotted path into the styler's nested properties.
    const char* Path;
    // A non-null Ident writes that identifier, as an enumeration value.
    const char* Ident;  // or, when null, the number
    // Read only when Ident is null; the rows that carry an identifier leave it at 0.
    int Number;
};
// Every row here has an identifier except DockColor.Steps. Its null Ident makes the loop below
// write the integer 128.
constexpr FixedRow FixedRows[] = {
    {"Color.Direction", "gdVertical", 0},       {"ColorHot.Direction", "gdVertical", 0},
    {"DockColor.Direction", "gdHorizontal", 0}, {"DockColor.Steps", nullptr, 128},
    {"PagerCaption.Gradient", "ggVertical", 0}, {"PagerCaption.GradientMirror", "ggVertical", 0},
};

// The same directions for each set of one class that the styler keeps under several names.
constexpr const char* GlowButtonDirections[] = {"GradientHot", "GradientMirrorHot", "GradientDown",
                                                "GradientMirrorDown", "GradientChecked"};
// Written under both page prefixes, so four gradient properties become vertical.
constexpr const char* PageDirections[] = {"Gradient", "GradientMirror"};
// The normal tab's mirror gradient keeps its own direction.
constexpr const char* TabDirections[] = {
    "Gradient",         "GradientHot",           "GradientMirrorHot", "GradientSelected", "GradientMirrorSelected",
    "GradientDisabled", "GradientMirrorDisabled"};

// Only each font's Name is written. Size, style, colour and charset keep whatever the styler
// already holds.
constexpr const char* FontPaths[] = {
    "Font.Name",
    "CaptionFont.Name",
    "ButtonAppearance.CaptionFont.Name",
    "TabAppearance.Font.Name",
    "GroupAppearance.Font.Name",
    "GroupAppearance.TabAppearance.Font.Name",
    "PagerCaption.Font.Name",
};

// The system's interface font: Segoe UI from Windows Vista on, Tahoma before.
std::string InterfaceFontName() { return IsWindowsVistaOrGreater() ? "Segoe UI" : "Tahoma"; }

}  // namespace

// Answers for every style, including bsCustom, which yields tsCustom even though it writes no
// colours.
TTMSStyle ComponentStyleOf(TToolBarStyle style) { return PresetOf(style).ComponentStyle; }

// The order of the steps matters, because later writes replace earlier ones on the same path.
void WriteToolBarPreset(TAdvToolBarOfficeStyler& styler, TToolBarStyle style) {
    const ToolBarPalette* palette = PresetOf(style).Palette;
    // bsCustom has a null palette, so it leaves every colour, direction and font name as it
    // stands.
    if (!palette) return;
    // An empty prefix writes each path exactly as listed.
    WritePresetRows(styler, "", StylerRows, *palette);
    WritePresetRowsUnder(styler, GlowButtonPrefixes, GlowButtonRows, *palette);
    WritePresetRowsUnder(styler, CaptionPrefixes, CaptionRows, *palette);
    WritePresetRowsUnder(styler, PagePrefixes, PageRows, *palette);
    WritePresetRowsUnder(styler, TabPrefixes, TabRows, *palette);
    // Must come after the TabRows step. The TabRows step wrote TabHotBorder and TabSelectedBorder
    // into GroupAppearance.TabAppearance.BorderColorHot and BorderColorSelected, and these rows
    // replace both with AccentBorder.
    WritePresetRows(styler, "", TabGroupRows, *palette);
    // Directions and steps do not depend on the palette, so every style with a preset gets the
    // same values.
    for (const FixedRow& row : FixedRows)
        classes::AssignPropertyPath(
            styler, row.Path, row.Ident ? classes::FormValue::Ident(row.Ident) : classes::FormValue::Int(row.Number));
    WriteVertical(styler, GlowButtonPrefixes, GlowButtonDirections);
    WriteVertical(styler, PagePrefixes, PageDirections);
    // The seven tab direction names are written under both tab prefixes, giving fourteen
    // assignments.
    WriteVertical(styler, TabPrefixes, TabDirections);
    // The name is built once and reused for all seven paths, so the Windows version is checked
    // only once per preset.
    const classes::FormValue fontName = classes::FormValue::String(InterfaceFontName());
    for (const char* path : FontPaths) classes::AssignPropertyPath(styler, path, fontName);
}

}  // namespace pack
