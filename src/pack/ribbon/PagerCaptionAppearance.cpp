#include "ribbon/PagerCaptionAppearance.h"

#include "ClassInfo.h"
#include "ColorField.h"
#include "core/ValueField.h"

namespace pack {

const classes::TClassInfo& TPagerCaptionAppearance::StaticClassInfo() {
    using vcl::ColorField;
    using A = TPagerCaptionAppearance;
    static const classes::TClassInfo info = [] {
        classes::TClassInfo c("TPagerCaptionAppearance", &TAppearanceSet::StaticClassInfo());
        c.Add(ColorField("Color", &A::Color));
        c.Add(ColorField("ColorTo", &A::ColorTo));
        c.Add(ColorField("ColorMirror", &A::ColorMirror));
        c.Add(ColorField("ColorMirrorTo", &A::ColorMirrorTo));
        c.Add(ColorField("BorderColor", &A::BorderColor));
        c.Add(ColorField("TextColor", &A::TextColor));
        c.Add(ColorField("TextColorExtended", &A::TextColorExtended));
        c.Add(EnumField("Gradient", &A::Gradient, GradientNames));
        c.Add(EnumField("GradientMirror", &A::GradientMirror, GradientNames));
        c.Add(classes::ObjectProperty("Font", &A::Font));
        return c;
    }();
    return info;
}

TPagerCaptionAppearance::TPagerCaptionAppearance() : FFont(std::make_unique<vcl::TFont>()) { Watch(*FFont); }

}  // namespace pack
