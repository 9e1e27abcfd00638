#include "statusbar/StatusBarPanelAppearance.h"

#include "ClassInfo.h"
#include "ColorField.h"
#include "Properties.h"
#include "core/ChangeField.h"

namespace pack {

const classes::TClassInfo& TStatusBarPanelAppearance::StaticClassInfo() {
    using namespace classes;
    static const TClassInfo info = [] {
        static constexpr struct {
            const char* Name;
            vcl::TColor TStatusPanelLook::*Member;
        } colors[] = {
            {"BorderColor", &TStatusPanelLook::BorderColor},
            {"BorderColorHot", &TStatusPanelLook::BorderColorHot},
            {"BorderColorDown", &TStatusPanelLook::BorderColorDown},
            {"Color", &TStatusPanelLook::Color},
            {"ColorTo", &TStatusPanelLook::ColorTo},
            {"ColorHot", &TStatusPanelLook::ColorHot},
            {"ColorHotTo", &TStatusPanelLook::ColorHotTo},
            {"ColorDown", &TStatusPanelLook::ColorDown},
            {"ColorDownTo", &TStatusPanelLook::ColorDownTo},
            {"ColorMirror", &TStatusPanelLook::ColorMirror},
            {"ColorMirrorTo", &TStatusPanelLook::ColorMirrorTo},
            {"ColorMirrorHot", &TStatusPanelLook::ColorMirrorHot},
            {"ColorMirrorHotTo", &TStatusPanelLook::ColorMirrorHotTo},
            {"ColorMirrorDown", &TStatusPanelLook::ColorMirrorDown},
            {"ColorMirrorDownTo", &TStatusPanelLook::ColorMirrorDownTo},
            {"TextColor", &TStatusPanelLook::TextColor},
            {"TextColorHot", &TStatusPanelLook::TextColorHot},
            {"TextColorDown", &TStatusPanelLook::TextColorDown},
        };
        TClassInfo c("TStatusBarPanelAppearance", &TPersistent::StaticClassInfo());
        for (const auto& color : colors) c.Add(vcl::ColorField<TStatusBarPanelAppearance>(color.Name, color.Member));
        c.Add(SetProperty("TextStyle", &TStatusBarPanelAppearance::SetTextStyle, vcl::FontStyleNames));
        return c;
    }();
    return info;
}

TStatusBarPanelAppearance::TStatusBarPanelAppearance() : TStatusPanelLook{} {}

void TStatusBarPanelAppearance::SetLook(const TStatusPanelLook& look) {
    static_cast<TStatusPanelLook&>(*this) = look;
    Changed();
}

void TStatusBarPanelAppearance::SetTextStyle(vcl::TFontStyles style) {
    if (ChangeField(TextStyle, style)) Changed();
}

void TStatusBarPanelAppearance::Changed() {
    if (OnChange) OnChange();
}

}  // namespace pack
