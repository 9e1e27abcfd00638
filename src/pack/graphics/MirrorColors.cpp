#include "graphics/MirrorColors.h"

#include "ClassInfo.h"
#include "ColorField.h"

namespace pack {

const classes::TClassInfo& TMirrorColors::StaticClassInfo() {
    using vcl::ColorField;
    using M = TMirrorColors;
    static const classes::TClassInfo info = [] {
        classes::TClassInfo c("TMirrorColors", &TAppearanceSet::StaticClassInfo());
        c.Add(ColorField("Color", &M::Color));
        c.Add(ColorField("ColorTo", &M::ColorTo));
        c.Add(ColorField("ColorMirror", &M::ColorMirror));
        c.Add(ColorField("ColorMirrorTo", &M::ColorMirrorTo));
        return c;
    }();
    return info;
}

}  // namespace pack
