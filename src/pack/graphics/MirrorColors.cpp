/*
 * Lists the four stored colours of a mirror, each read through IdentToColor so that names or
 * numbers are accepted. All four default to clNone, and only its holder reads them.
 */
#include "graphics/MirrorColors.h"

#include "ClassInfo.h"
#include "ValueField.h"

namespace pack {

const classes::TClassInfo& TMirrorColors::StaticClassInfo() {
    using M = TMirrorColors;
    static const classes::TClassInfo info = [] {
        classes::TClassInfo c("TMirrorColors", &TAppearanceSet::StaticClassInfo());
        c.Add(classes::IntegerField("Color", &M::FColor, vcl::IdentToColor));
        c.Add(classes::IntegerField("ColorTo", &M::FColorTo, vcl::IdentToColor));
        c.Add(classes::IntegerField("ColorMirror", &M::FColorMirror, vcl::IdentToColor));
        c.Add(classes::IntegerField("ColorMirrorTo", &M::FColorMirrorTo, vcl::IdentToColor));
        return c;
    }();
    return info;
}

}  // namespace pack
