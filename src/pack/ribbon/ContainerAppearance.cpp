/*
 * Registers TContainerAppearance's line colour, read through vcl::IdentToColor, and its Line3D
 * flag as a boolean field, on top of TAppearanceSet's info; the info is built once, on the first
 * call.
 */
#include "ribbon/ContainerAppearance.h"

#include "ClassInfo.h"
#include "ValueField.h"

namespace pack {

const classes::TClassInfo& TContainerAppearance::StaticClassInfo() {
    using A = TContainerAppearance;
    static const classes::TClassInfo info = [] {
        classes::TClassInfo c("TContainerAppearance", &TAppearanceSet::StaticClassInfo());
        c.Add(classes::IntegerField("LineColor", &A::FLineColor, vcl::IdentToColor));
        c.Add(classes::BooleanField("Line3D", &A::FLine3D));
        return c;
    }();
    return info;
}

}  // namespace pack
