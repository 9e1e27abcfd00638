// How a status bar panel looks in each of its states (normal, hot, down): a
// vertical gradient with an optional mirrored lower half, a border and the
// text's colour and styles. A status bar styler holds one for light panels
// and one for dark ones.
#pragma once

#include <functional>

#include "Colors.h"
#include "Font.h"
#include "Object.h"

namespace pack {

// The 19 values as plain data, so that a styler's presets can be tables of them.
// A mirror colour of clNone means the panel has no mirrored lower half.
struct TStatusPanelLook {
    vcl::TColor BorderColor, BorderColorHot, BorderColorDown;
    vcl::TColor Color, ColorTo, ColorHot, ColorHotTo, ColorDown, ColorDownTo;
    vcl::TColor ColorMirror, ColorMirrorTo, ColorMirrorHot, ColorMirrorHotTo, ColorMirrorDown, ColorMirrorDownTo;
    vcl::TColor TextColor, TextColorHot, TextColorDown;
    vcl::TFontStyles TextStyle;
};

// The values are private so that every change goes through Changed(); stored
// forms set the colours one by one through ColorField.
class TStatusBarPanelAppearance : public classes::TPersistent, private TStatusPanelLook {
public:
    DECLARE_CLASS_INFO()
    TStatusBarPanelAppearance();

    const TStatusPanelLook& Look() const { return *this; }
    void SetLook(const TStatusPanelLook& look);
    void SetTextStyle(vcl::TFontStyles style);

    void Changed();
    // Told after every change, so the styler can have its status bars repainted.
    std::function<void()> OnChange;
};

}  // namespace pack
