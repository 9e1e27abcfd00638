#include "graphics/GDIPFill.h"

#include "ClassInfo.h"
#include "ColorField.h"
#include "core/ValueField.h"

namespace pack {

const classes::TClassInfo& TGDIPFill::StaticClassInfo() {
    using vcl::ColorField;
    using F = TGDIPFill;
    static const classes::TClassInfo info = [] {
        classes::TClassInfo c("TGDIPFill", &TAppearanceSet::StaticClassInfo());
        c.Add(ColorField<F>("Color", &F::Color));
        c.Add(ColorField<F>("ColorTo", &F::ColorTo));
        c.Add(ColorField<F>("ColorMirror", &F::ColorMirror));
        c.Add(ColorField<F>("ColorMirrorTo", &F::ColorMirrorTo));
        c.Add(EnumField<F, TFillGradientType>("GradientType", &F::GradientType, FillGradientTypeNames));
        c.Add(EnumField<F, TFillGradientType>("GradientMirrorType", &F::GradientMirrorType, FillGradientTypeNames));
        c.Add(ColorField<F>("BorderColor", &F::BorderColor));
        c.Add(IntegerField<F>("BorderOpacity", &F::BorderOpacity));
        c.Add(IntegerField<F>("BorderWidth", &F::BorderWidth));
        c.Add(IntegerField<F>("Rounding", &F::Rounding));
        c.Add(EnumField<F, TFillRoundingType>("RoundingType", &F::RoundingType, FillRoundingTypeNames));
        c.Add(IntegerField<F>("ShadowOffset", &F::ShadowOffset));
        c.Add(ColorField<F>("ShadowColor", &F::ShadowColor));
        c.Add(IntegerField<F>("Opacity", &F::Opacity));
        c.Add(EnumField<F, TGlowMode>("Glow", &F::Glow, GlowModeNames));
        c.Add(ColorField<F>("GlowGradientColor", &F::GlowGradientColor));
        c.Add(ColorField<F>("GlowRadialColor", &F::GlowRadialColor));
        return c;
    }();
    return info;
}

void TGDIPFill::SetLook(const FillLook& look) {
    if (look == Look()) return;
    static_cast<FillLook&>(*this) = look;
    Changed();
}

}  // namespace pack
