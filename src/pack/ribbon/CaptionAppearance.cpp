#include "ribbon/CaptionAppearance.h"

#include "ClassInfo.h"
#include "ColorField.h"

namespace pack {

const classes::TClassInfo& TCaptionAppearance::StaticClassInfo() {
    using vcl::ColorField;
    using A = TCaptionAppearance;
    static const classes::TClassInfo info = [] {
        classes::TClassInfo c("TCaptionAppearance", &TAppearanceSet::StaticClassInfo());
        c.Add(ColorField("CaptionColor", &A::CaptionColor));
        c.Add(ColorField("CaptionColorTo", &A::CaptionColorTo));
        c.Add(ColorField("CaptionBorderColor", &A::CaptionBorderColor));
        c.Add(ColorField("CaptionTextColor", &A::CaptionTextColor));
        c.Add(ColorField("CaptionColorHot", &A::CaptionColorHot));
        c.Add(ColorField("CaptionColorHotTo", &A::CaptionColorHotTo));
        c.Add(ColorField("CaptionBorderColorHot", &A::CaptionBorderColorHot));
        c.Add(ColorField("CaptionTextColorHot", &A::CaptionTextColorHot));
        return c;
    }();
    return info;
}

}  // namespace pack
