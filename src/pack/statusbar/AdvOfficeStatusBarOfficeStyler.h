// The colours of Office status bars, shared by every bar linked to the
// styler: the bars' outline and the panel looks for light and dark panels.
// Choosing a style writes that style's preset into them.
#pragma once

#include <memory>

#include "Colors.h"
#include "core/OfficeStyle.h"
#include "core/Styler.h"
#include "statusbar/StatusBarPanelAppearance.h"

namespace pack {

using TOfficeStatusBarStyle = TOfficeStyle;

class TAdvOfficeStatusBarOfficeStyler : public TStyler {
public:
    DECLARE_CLASS_INFO()
    explicit TAdvOfficeStatusBarOfficeStyler(TComponent* owner);

    TOfficeStatusBarStyle Style() const { return FStyle; }
    // A style other than the current one writes its preset (psCustom keeps the colours as they are).
    void SetStyle(TOfficeStatusBarStyle style);
    vcl::TColor BorderColor() const { return FBorderColor; }
    TStatusBarPanelAppearance* PanelAppearanceLight() const { return FPanelAppearanceLight.get(); }
    TStatusBarPanelAppearance* PanelAppearanceDark() const { return FPanelAppearanceDark.get(); }

private:
    TOfficeStatusBarStyle FStyle = TOfficeStatusBarStyle::psCustom;
    vcl::TColor FBorderColor = vcl::clNone;
    std::unique_ptr<TStatusBarPanelAppearance> FPanelAppearanceLight;
    std::unique_ptr<TStatusBarPanelAppearance> FPanelAppearanceDark;
};

}  // namespace pack
