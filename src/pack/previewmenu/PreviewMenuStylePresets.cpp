/*
 * Turns a preview menu style into the colours written into the styler's frame, item and button
 * appearances. Each style picks one palette, or one of two for Windows 7, from a table indexed by
 * the style's ordinal. Row tables spread the palette's fields over named properties, often one
 * field over several. The highlight rows are written once under the item prefix and once under the
 * button prefix, and a fixed list of gradients is set top to bottom. The styler calls this inside
 * its change batch, so a whole preset arrives as one notice.
 */
#include "previewmenu/PreviewMenuStylePresets.h"

#include <windows.h>

#include <iterator>

#include "core/StylePreset.h"

namespace pack {

namespace {

using vcl::TColor;

// The colours a preset is made of; the rows below say where each one goes.
struct PreviewMenuPalette {
    // The window: border, caption band, background and the two side columns.
    TColor FrameBorder, CaptionBackground, FrameColor, FrameColorTo, LeftFrame, RightFrame;
    // The buttons at rest.
    TColor ButtonColor, ButtonColorTo, ButtonBorder;
    // Items and buttons under the pointer and pressed (checked items look pressed).
    TColor Hot, HotTo, HotBorder, Down, DownTo, DownBorder;
    // The items' text in the normal, hot and down looks.
    TColor Text;
    // Items have no face of their own at rest.
    TColor None = vcl::clNone;
};

// What the Windows 7 style writes outside the scenic ribbon mode.
constexpr PreviewMenuPalette Windows7Plain = {
    .FrameBorder = 13542013,
    .CaptionBackground = 15656925,
    .FrameColor = 16575452,
    .FrameColorTo = 16571329,
    .LeftFrame = vcl::clWhite,
    .RightFrame = 15657705,
    .ButtonColor = 16575452,
    .ButtonColorTo = 16571329,
    .ButtonBorder = 13542013,
    .Hot = 16645114,
    .HotTo = 16645114,
    .HotBorder = 16504504,
    .Down = Rgb(232, 240, 250),
    .DownTo = Rgb(232, 240, 250),
    .DownBorder = Rgb(150, 190, 240),
    .Text = vcl::clBlack,
};

// And in the scenic ribbon mode.
constexpr PreviewMenuPalette Windows7Scenic = {
    .FrameBorder = 10916484,
    .CaptionBackground = 15656925,
    .FrameColor = 16776956,
    .FrameColorTo = 16511464,
    .LeftFrame = vcl::clWhite,
    .RightFrame = 16446959,
    .ButtonColor = 16513270,
    .ButtonColorTo = 16117478,
    .ButtonBorder = 13811376,
    .Hot = 14807293,
    .HotTo = 6934271,
    .HotBorder = 47103,
    .Down = 7131391,
    .DownTo = 8122111,
    .DownBorder = 3181250,
    .Text = 6570533,
};

// Shared by the Office 2003 blue and olive, Office 2007 Luna, Vista and Office 2010 blue styles.
// Its hot and down colours are the same numbers as Silver's and Black's.
constexpr PreviewMenuPalette Luna = {
    .FrameBorder = Rgb(101, 147, 207),
    .CaptionBackground = Rgb(191, 219, 255),
    .FrameColor = Rgb(221, 232, 245),
    .FrameColorTo = Rgb(199, 216, 237),
    .LeftFrame = vcl::clWhite,
    .RightFrame = Rgb(233, 234, 238),
    .ButtonColor = Rgb(221, 232, 245),
    .ButtonColorTo = Rgb(199, 216, 237),
    .ButtonBorder = Rgb(141, 178, 227),
    .Hot = 9102333,
    .HotTo = 14285309,
    .HotBorder = 5819121,
    .Down = 7131391,
    .DownTo = 8122111,
    .DownBorder = 3181250,
    .Text = vcl::clBlack,
};

// Shared by the silver styles of Office 2003, 2007 and 2010.
constexpr PreviewMenuPalette Silver = {
    .FrameBorder = Rgb(177, 184, 194),
    .CaptionBackground = Rgb(232, 236, 241),
    .FrameColor = Rgb(255, 255, 255),
    .FrameColorTo = Rgb(228, 232, 238),
    .LeftFrame = vcl::clWhite,
    .RightFrame = Rgb(243, 245, 248),
    .ButtonColor = Rgb(255, 255, 255),
    .ButtonColorTo = Rgb(228, 232, 238),
    .ButtonBorder = Rgb(197, 202, 210),
    .Hot = 9102333,
    .HotTo = 14285309,
    .HotBorder = 5819121,
    .Down = 7131391,
    .DownTo = 8122111,
    .DownBorder = 3181250,
    .Text = vcl::clBlack,
};

// Shared by Office 2007 Obsidian, Terminal and Office 2010 black; it is the only palette here
// besides Classic whose left column is not white.
constexpr PreviewMenuPalette Black = {
    .FrameBorder = Rgb(60, 60, 60),
    .CaptionBackground = Rgb(83, 83, 83),
    .FrameColor = Rgb(137, 137, 137),
    .FrameColorTo = Rgb(98, 98, 98),
    .LeftFrame = Rgb(240, 240, 240),
    .RightFrame = Rgb(200, 200, 200),
    .ButtonColor = Rgb(137, 137, 137),
    .ButtonColorTo = Rgb(98, 98, 98),
    .ButtonBorder = Rgb(76, 76, 76),
    .Hot = 9102333,
    .HotTo = 14285309,
    .HotBorder = 5819121,
    .Down = 7131391,
    .DownTo = 8122111,
    .DownBorder = 3181250,
    .Text = vcl::clBlack,
};

// The classic styles follow the Windows colours.
constexpr PreviewMenuPalette Classic = {
    .FrameBorder = vcl::SystemColor(COLOR_BTNSHADOW),
    .CaptionBackground = vcl::clBtnFace,
    .FrameColor = vcl::clBtnFace,
    .FrameColorTo = vcl::clBtnFace,
    .LeftFrame = vcl::clWindow,
    .RightFrame = vcl::clBtnFace,
    .ButtonColor = vcl::clBtnFace,
    .ButtonColorTo = vcl::clBtnFace,
    .ButtonBorder = vcl::SystemColor(COLOR_BTNSHADOW),
    .Hot = Rgb(182, 189, 210),
    .HotTo = Rgb(182, 189, 210),
    .HotBorder = vcl::clHighlight,
    .Down = Rgb(133, 146, 181),
    .DownTo = Rgb(133, 146, 181),
    .DownBorder = vcl::clHighlight,
    .Text = vcl::SystemColor(COLOR_MENUTEXT),
};

// One row per style. Plain and Scenic point at the same palette for every style except Windows 7,
// so the scenic ribbon mode changes only that style's colours.
struct StylePalettes {
    TPreviewMenuStyle Style;
    const PreviewMenuPalette* Plain;   // none for psCustom
    const PreviewMenuPalette* Scenic;  // in the scenic ribbon mode
};

// The row order must follow the enum exactly: for example psCustom is row 8 and psWindows7 is row
// 11, so Presets[11] holds the two Windows 7 palettes.
constexpr StylePalettes Presets[] = {
    {TPreviewMenuStyle::psOffice2003Blue, &Luna, &Luna},
    {TPreviewMenuStyle::psOffice2003Silver, &Silver, &Silver},
    {TPreviewMenuStyle::psOffice2003Olive, &Luna, &Luna},
    {TPreviewMenuStyle::psOffice2003Classic, &Classic, &Classic},
    {TPreviewMenuStyle::psOffice2007Luna, &Luna, &Luna},
    {TPreviewMenuStyle::psOffice2007Obsidian, &Black, &Black},
    {TPreviewMenuStyle::psWindowsXP, &Classic, &Classic},
    {TPreviewMenuStyle::psWhidbey, &Classic, &Classic},
    {TPreviewMenuStyle::psCustom, nullptr, nullptr},
    {TPreviewMenuStyle::psOffice2007Silver, &Silver, &Silver},
    {TPreviewMenuStyle::psWindowsVista, &Luna, &Luna},
    {TPreviewMenuStyle::psWindows7, &Windows7Plain, &Windows7Scenic},
    {TPreviewMenuStyle::psTerminal, &Black, &Black},
    {TPreviewMenuStyle::psOffice2010Blue, &Luna, &Luna},
    {TPreviewMenuStyle::psOffice2010Silver, &Silver, &Silver},
    {TPreviewMenuStyle::psOffice2010Black, &Black, &Black},
};

// The table is looked up by the style's ordinal.
static_assert([] {
    // Each row's style ordinal must equal its index; a swapped row stops the build.
    for (size_t i = 0; i < std::size(Presets); ++i)
        if (static_cast<size_t>(Presets[i].Style) != i) return false;
    // The table must also end at psOffice2010Black: here 15 + 1 = 16 rows, so a missing row or a
    // style past it fails to compile.
    return std::size(Presets) == static_cast<size_t>(TPreviewMenuStyle::psOffice2010Black) + 1;
}());

using P = PreviewMenuPalette;
using ColorRow = PresetRow<PreviewMenuPalette>;

// Full property paths, written with an empty prefix. The mirror halves take the ColorTo colour, so
// the lower half of the frame and of each button is flat. At rest and when disabled, an item has
// no face or border, because those rows take clNone. A button's disabled look reuses its resting
// colours.
constexpr ColorRow StylerRows[] = {
    {"FrameAppearance.BorderColor", &P::FrameBorder},
    {"FrameAppearance.CaptionBackground", &P::CaptionBackground},
    {"FrameAppearance.Color", &P::FrameColor},
    {"FrameAppearance.ColorTo", &P::FrameColorTo},
    {"FrameAppearance.ColorMirror", &P::FrameColorTo},
    {"FrameAppearance.ColorMirrorTo", &P::FrameColorTo},
    {"LeftFrameColor", &P::LeftFrame},
    {"RightFrameColor", &P::RightFrame},
    {"MenuItemAppearance.Color", &P::None},
    {"MenuItemAppearance.ColorTo", &P::None},
    {"MenuItemAppearance.ColorMirror", &P::None},
    {"MenuItemAppearance.ColorMirrorTo", &P::None},
    {"MenuItemAppearance.BorderColor", &P::None},
    {"MenuItemAppearance.ColorDisabled", &P::None},
    {"MenuItemAppearance.ColorDisabledTo", &P::None},
    {"MenuItemAppearance.ColorMirrorDisabled", &P::None},
    {"MenuItemAppearance.ColorMirrorDisabledTo", &P::None},
    {"MenuItemAppearance.BorderColorDisabled", &P::None},
    {"MenuItemAppearance.TextColor", &P::Text},
    {"MenuItemAppearance.TextColorHot", &P::Text},
    {"MenuItemAppearance.TextColorDown", &P::Text},
    {"ButtonAppearance.Color", &P::ButtonColor},
    {"ButtonAppearance.ColorTo", &P::ButtonColorTo},
    {"ButtonAppearance.ColorMirror", &P::ButtonColorTo},
    {"ButtonAppearance.ColorMirrorTo", &P::ButtonColorTo},
    {"ButtonAppearance.BorderColor", &P::ButtonBorder},
    {"ButtonAppearance.ColorDisabled", &P::ButtonColor},
    {"ButtonAppearance.ColorDisabledTo", &P::ButtonColor},
    {"ButtonAppearance.ColorMirrorDisabled", &P::ButtonColorTo},
    {"ButtonAppearance.ColorMirrorDisabledTo", &P::ButtonColorTo},
};

// The hot, down and checked looks, alike for items and buttons.
constexpr ColorRow HighlightRows[] = {
    {"ColorHot", &P::Hot},
    {"ColorHotTo", &P::HotTo},
    {"ColorMirrorHot", &P::HotTo},
    {"ColorMirrorHotTo", &P::HotTo},
    {"BorderColorHot", &P::HotBorder},
    {"ColorDown", &P::Down},
    {"ColorDownTo", &P::DownTo},
    {"ColorMirrorDown", &P::DownTo},
    {"ColorMirrorDownTo", &P::DownTo},
    {"BorderColorDown", &P::DownBorder},
    {"ColorChecked", &P::Down},
    {"ColorCheckedTo", &P::DownTo},
    {"ColorMirrorChecked", &P::DownTo},
    {"ColorMirrorCheckedTo", &P::DownTo},
    {"BorderColorChecked", &P::DownBorder},
};
// Each of the 15 highlight rows is written under both prefixes, giving 30 properties, for example
// MenuItemAppearance.ColorHot and ButtonAppearance.ColorHot. The checked looks take the down
// colours.
constexpr const char* HighlightPrefixes[] = {"MenuItemAppearance.", "ButtonAppearance."};

// Every style shades the window, its items and its buttons top to bottom.
constexpr const char* VerticalGradients[] = {
    "FrameAppearance.Gradient",
    "FrameAppearance.GradientMirror",
    "MenuItemAppearance.GradientHot",
    "MenuItemAppearance.GradientMirrorHot",
    "MenuItemAppearance.GradientDown",
    "MenuItemAppearance.GradientMirrorDown",
    "MenuItemAppearance.GradientChecked",
    "MenuItemAppearance.GradientDisabled",
    "MenuItemAppearance.GradientMirrorDisabled",
    "ButtonAppearance.GradientHot",
    "ButtonAppearance.GradientMirrorHot",
    "ButtonAppearance.GradientDown",
    "ButtonAppearance.GradientMirrorDown",
    "ButtonAppearance.GradientChecked",
};

}  // namespace

// Picks the style's row by its ordinal and then a palette by the ribbon mode, and writes the
// colour rows, the highlight rows and the gradient directions in that order.
void WritePreviewMenuPreset(TAdvPreviewMenuOfficeStyler& styler, TPreviewMenuStyle style) {
    // Indexing by ordinal relies on the static_assert above.
    const StylePalettes& preset = Presets[static_cast<size_t>(style)];
    // The ribbon mode is read once, when the preset is written. A later change of mode alters
    // nothing until a style is set again, as ChangeStyle does.
    const PreviewMenuPalette* palette = ScenicRibbon() ? preset.Scenic : preset.Plain;
    // Only psCustom has no palette. It returns here and leaves every colour as it was.
    if (!palette) return;
    WritePresetRows(styler, "", StylerRows, *palette);
    WritePresetRowsUnder(styler, HighlightPrefixes, HighlightRows, *palette);
    // The gradient names already name their set, so one empty prefix is enough.
    constexpr const char* AtTheTop[] = {""};
    // Only the listed gradients are set vertical; any other, such as the mirror of the checked
    // look, keeps its current direction.
    WriteVertical(styler, AtTheTop, VerticalGradients);
}

}  // namespace pack
