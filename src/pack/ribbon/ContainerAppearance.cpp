#include "ribbon/ContainerAppearance.h"

#include "ClassInfo.h"
#include "ColorField.h"
#include "core/ValueField.h"

namespace pack {

const classes::TClassInfo& TContainerAppearance::StaticClassInfo() {
    using A = TContainerAppearance;
    static const classes::TClassInfo info = [] {
        classes::TClassInfo c("TContainerAppearance", &TAppearanceSet::StaticClassInfo());
        c.Add(vcl::ColorField("LineColor", &A::LineColor));
        c.Add(BooleanField("Line3D", &A::Line3D));
        return c;
    }();
    return info;
}

}  // namespace pack
