#include "ribbon/PageAppearance.h"

#include "ClassInfo.h"
#include "ColorField.h"
#include "core/ValueField.h"

namespace pack {

const classes::TClassInfo& TPageAppearance::StaticClassInfo() {
    using vcl::ColorField;
    using A = TPageAppearance;
    static const classes::TClassInfo info = [] {
        classes::TClassInfo c("TPageAppearance", &TAppearanceSet::StaticClassInfo());
        c.Add(ColorField("Color", &A::Color));
        c.Add(ColorField("ColorTo", &A::ColorTo));
        c.Add(ColorField("ColorMirror", &A::ColorMirror));
        c.Add(ColorField("ColorMirrorTo", &A::ColorMirrorTo));
        c.Add(ColorField("BorderColor", &A::BorderColor));
        c.Add(ColorField("ShadowColor", &A::ShadowColor));
        c.Add(ColorField("HighLightColor", &A::HighLightColor));
        c.Add(EnumField("Gradient", &A::Gradient, GradientNames));
        c.Add(EnumField("GradientMirror", &A::GradientMirror, GradientNames));
        return c;
    }();
    return info;
}

}  // namespace pack
