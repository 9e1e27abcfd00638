// The colours of Office status bars, shared by every bar linked to the
// styler: the bars' outline and the panel looks for light and dark panels.
// Choosing a style writes that style's preset into them.
#pragma once

#include <memory>
#include <vector>

#include "Colors.h"
#include "Component.h"
#include "Control.h"
#include "core/OfficeStyle.h"
#include "statusbar/StatusBarPanelAppearance.h"

namespace pack {

using TOfficeStatusBarStyle = TOfficeStyle;

class TAdvOfficeStatusBarOfficeStyler : public classes::TComponent {
public:
    DECLARE_CLASS_INFO()
    explicit TAdvOfficeStatusBarOfficeStyler(TComponent* owner);

    TOfficeStatusBarStyle Style() const { return FStyle; }
    // A style other than the current one writes its preset (psCustom keeps the colours as they are).
    void SetStyle(TOfficeStatusBarStyle style);
    vcl::TColor BorderColor() const { return FBorderColor; }
    void SetBorderColor(vcl::TColor color);
    TStatusBarPanelAppearance* PanelAppearanceLight() const { return FPanelAppearanceLight.get(); }
    TStatusBarPanelAppearance* PanelAppearanceDark() const { return FPanelAppearanceDark.get(); }

    // The controls that draw with this styler; they are repainted when its
    // colours change, and told (through free notification) when it goes away.
    void AddControl(vcl::TControl* control);
    void RemoveControl(vcl::TControl* control);

protected:
    void Notification(TComponent* component, classes::Operation operation) override;

private:
    void Changed();

    TOfficeStatusBarStyle FStyle = TOfficeStatusBarStyle::psCustom;
    vcl::TColor FBorderColor = vcl::clNone;
    std::unique_ptr<TStatusBarPanelAppearance> FPanelAppearanceLight;
    std::unique_ptr<TStatusBarPanelAppearance> FPanelAppearanceDark;
    std::vector<vcl::TControl*> FControls;
};

}  // namespace pack
