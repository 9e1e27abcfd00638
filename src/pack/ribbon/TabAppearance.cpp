#include "ribbon/TabAppearance.h"

#include "ClassInfo.h"
#include "ColorField.h"
#include "core/ValueField.h"

namespace pack {

const classes::TClassInfo& TTabAppearance::StaticClassInfo() {
    using vcl::ColorField;
    using A = TTabAppearance;
    static const classes::TClassInfo info = [] {
        static constexpr struct {
            const char* Name;
            vcl::TColor A::*Member;
        } colors[] = {
            {"Color", &A::Color},
            {"ColorTo", &A::ColorTo},
            {"ColorMirror", &A::ColorMirror},
            {"ColorMirrorTo", &A::ColorMirrorTo},
            {"BorderColor", &A::BorderColor},
            {"TextColor", &A::TextColor},
            {"ColorHot", &A::ColorHot},
            {"ColorHotTo", &A::ColorHotTo},
            {"ColorMirrorHot", &A::ColorMirrorHot},
            {"ColorMirrorHotTo", &A::ColorMirrorHotTo},
            {"BorderColorHot", &A::BorderColorHot},
            {"TextColorHot", &A::TextColorHot},
            {"ColorSelected", &A::ColorSelected},
            {"ColorSelectedTo", &A::ColorSelectedTo},
            {"ColorMirrorSelected", &A::ColorMirrorSelected},
            {"ColorMirrorSelectedTo", &A::ColorMirrorSelectedTo},
            {"BorderColorSelected", &A::BorderColorSelected},
            {"BorderColorSelectedHot", &A::BorderColorSelectedHot},
            {"TextColorSelected", &A::TextColorSelected},
            {"ColorDisabled", &A::ColorDisabled},
            {"ColorDisabledTo", &A::ColorDisabledTo},
            {"ColorMirrorDisabled", &A::ColorMirrorDisabled},
            {"ColorMirrorDisabledTo", &A::ColorMirrorDisabledTo},
            {"BorderColorDisabled", &A::BorderColorDisabled},
            {"TextColorDisabled", &A::TextColorDisabled},
            {"BorderColorDown", &A::BorderColorDown},
            {"ShadowColor", &A::ShadowColor},
            {"HighLightColor", &A::HighLightColor},
            {"HighLightColorHot", &A::HighLightColorHot},
            {"HighLightColorSelected", &A::HighLightColorSelected},
            {"HighLightColorSelectedHot", &A::HighLightColorSelectedHot},
            {"HighLightColorDown", &A::HighLightColorDown},
        };
        static constexpr struct {
            const char* Name;
            TGDIPGradient A::*Member;
        } gradients[] = {
            {"Gradient", &A::Gradient},
            {"GradientMirror", &A::GradientMirror},
            {"GradientHot", &A::GradientHot},
            {"GradientMirrorHot", &A::GradientMirrorHot},
            {"GradientSelected", &A::GradientSelected},
            {"GradientMirrorSelected", &A::GradientMirrorSelected},
            {"GradientDisabled", &A::GradientDisabled},
            {"GradientMirrorDisabled", &A::GradientMirrorDisabled},
        };
        classes::TClassInfo c("TTabAppearance", &TAppearanceSet::StaticClassInfo());
        for (const auto& color : colors) c.Add(ColorField(color.Name, color.Member));
        for (const auto& gradient : gradients) c.Add(EnumField(gradient.Name, gradient.Member, GradientNames));
        c.Add(classes::ObjectProperty("Font", &A::Font));
        c.Add(classes::ObjectProperty("BackGround", &A::BackGround));
        return c;
    }();
    return info;
}

TTabAppearance::TTabAppearance()
    : FFont(std::make_unique<vcl::TFont>()), FBackGround(std::make_unique<TGradientBackground>()) {
    Watch(*FFont);
    Watch(*FBackGround);
}

}  // namespace pack
