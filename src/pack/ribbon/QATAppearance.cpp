/*
 * Registers TQATAppearance's six colours as named integer fields, each read through
 * vcl::IdentToColor, on top of TAppearanceSet's info; the info is built once, on the first call.
 */
#include "ribbon/QATAppearance.h"

#include "ClassInfo.h"
#include "ValueField.h"

namespace pack {

const classes::TClassInfo& TQATAppearance::StaticClassInfo() {
    using A = TQATAppearance;
    static const classes::TClassInfo info = [] {
        classes::TClassInfo c("TQATAppearance", &TAppearanceSet::StaticClassInfo());
        c.Add(classes::IntegerField("Color", &A::FColor, vcl::IdentToColor));
        c.Add(classes::IntegerField("ColorTo", &A::FColorTo, vcl::IdentToColor));
        c.Add(classes::IntegerField("BorderColor", &A::FBorderColor, vcl::IdentToColor));
        // The last three fields describe the full-size toolbar and are stored apart from the
        // caption-area colours above, so the two forms can be coloured differently.
        c.Add(classes::IntegerField("FullSizeColor", &A::FFullSizeColor, vcl::IdentToColor));
        c.Add(classes::IntegerField("FullSizeColorTo", &A::FFullSizeColorTo, vcl::IdentToColor));
        c.Add(classes::IntegerField("FullSizeBorderColor", &A::FFullSizeBorderColor, vcl::IdentToColor));
        return c;
    }();
    return info;
}

}  // namespace pack
