#include "ribbon/QATAppearance.h"

#include "ClassInfo.h"
#include "ColorField.h"

namespace pack {

const classes::TClassInfo& TQATAppearance::StaticClassInfo() {
    using vcl::ColorField;
    using A = TQATAppearance;
    static const classes::TClassInfo info = [] {
        classes::TClassInfo c("TQATAppearance", &TAppearanceSet::StaticClassInfo());
        c.Add(ColorField("Color", &A::Color));
        c.Add(ColorField("ColorTo", &A::ColorTo));
        c.Add(ColorField("BorderColor", &A::BorderColor));
        c.Add(ColorField("FullSizeColor", &A::FullSizeColor));
        c.Add(ColorField("FullSizeColorTo", &A::FullSizeColorTo));
        c.Add(ColorField("FullSizeBorderColor", &A::FullSizeBorderColor));
        return c;
    }();
    return info;
}

}  // namespace pack
