/*
 * Converts between colour names and values. IdentToColor looks a name up in a table of the fixed
 * colours and the Windows system colours. ColorToRGB turns a value into a plain RGB number, asking
 * Windows for the current shade when the value is a system colour.
 */
#include "Colors.h"

#include <windows.h>

#include "ClassInfo.h"

namespace vcl {

namespace {

struct ColorName {
    const char* Name;
    TColor Value;
};

// System colours without a constant of their own are built with SystemColor from their Windows
// index. ColorToRGB later resolves them through GetSysColor.
constexpr ColorName ColorNames[] = {
    {"clBlack", clBlack},
    {"clMaroon", clMaroon},
    {"clGreen", clGreen},
    {"clOlive", clOlive},
    {"clNavy", clNavy},
    {"clPurple", clPurple},
    {"clTeal", clTeal},
    {"clGray", clGray},
    {"clSilver", clSilver},
    {"clRed", clRed},
    {"clLime", clLime},
    {"clYellow", clYellow},
    {"clBlue", clBlue},
    {"clFuchsia", clFuchsia},
    {"clAqua", clAqua},
    {"clWhite", clWhite},
    {"clNone", clNone},
    {"clDefault", clDefault},
    {"clScrollBar", SystemColor(COLOR_SCROLLBAR)},
    {"clBackground", SystemColor(COLOR_BACKGROUND)},
    {"clActiveCaption", SystemColor(COLOR_ACTIVECAPTION)},
    {"clInactiveCaption", SystemColor(COLOR_INACTIVECAPTION)},
    {"clMenu", SystemColor(COLOR_MENU)},
    {"clWindow", clWindow},
    {"clWindowFrame", SystemColor(COLOR_WINDOWFRAME)},
    {"clMenuText", SystemColor(COLOR_MENUTEXT)},
    {"clWindowText", clWindowText},
    {"clCaptionText", SystemColor(COLOR_CAPTIONTEXT)},
    {"clActiveBorder", clActiveBorder},
    {"clInactiveBorder", SystemColor(COLOR_INACTIVEBORDER)},
    {"clAppWorkSpace", SystemColor(COLOR_APPWORKSPACE)},
    {"clHighlight", clHighlight},
    {"clHighlightText", clHighlightText},
    {"clBtnFace", clBtnFace},
    {"clBtnShadow", SystemColor(COLOR_BTNSHADOW)},
    {"clGrayText", clGrayText},
    {"clBtnText", clBtnText},
    {"clInactiveCaptionText", SystemColor(COLOR_INACTIVECAPTIONTEXT)},
    {"clBtnHighlight", SystemColor(COLOR_BTNHIGHLIGHT)},
    {"cl3DDkShadow", SystemColor(COLOR_3DDKSHADOW)},
    {"cl3DLight", SystemColor(COLOR_3DLIGHT)},
    {"clInfoText", clInfoText},
    {"clInfoBk", clInfoBk},
    {"clHotLight", SystemColor(COLOR_HOTLIGHT)},
    {"clGradientActiveCaption", SystemColor(COLOR_GRADIENTACTIVECAPTION)},
    {"clGradientInactiveCaption", SystemColor(COLOR_GRADIENTINACTIVECAPTION)},
    {"clMenuHighlight", SystemColor(COLOR_MENUHILIGHT)},
    {"clMenuBar", SystemColor(COLOR_MENUBAR)},
};

}  // namespace

std::optional<int64_t> IdentToColor(std::string_view ident) {
    for (const ColorName& c : ColorNames)
        if (classes::SameText(c.Name, ident)) return c.Value;
    return std::nullopt;
}

uint32_t ColorToRGB(TColor color) {
    // A value carrying every clSystemColor bit holds a Windows colour index in its low byte, and
    // GetSysColor gives its current RGB. Any other value keeps only its low three bytes.
    if ((color & clSystemColor) == clSystemColor) return GetSysColor(color & 0xFF);
    return static_cast<uint32_t>(color) & 0xFFFFFF;
}

}  // namespace vcl
