/*
 * Registers TPageAppearance's fields on top of TAppearanceSet's info: the page look's face colours
 * and gradient directions, then the shadow and highlight colours. The info is built once, on the
 * first call.
 */
#include "ribbon/PageAppearance.h"

#include "ClassInfo.h"
#include "ValueField.h"

namespace pack {

const classes::TClassInfo& TPageAppearance::StaticClassInfo() {
    using A = TPageAppearance;
    static const classes::TClassInfo info = [] {
        classes::TClassInfo c("TPageAppearance", &TAppearanceSet::StaticClassInfo());
        // The empty prefix leaves the look's field names bare; unlike the pager caption and tab
        // looks, the page adds no text colour fields.
        AddLookFields(c, &A::FLook, "", FaceColorNames);
        AddLookFields(c, &A::FLook, "", GradientDirectionNames);
        c.Add(classes::IntegerField("ShadowColor", &A::FShadowColor, vcl::IdentToColor));
        c.Add(classes::IntegerField("HighLightColor", &A::FHighLightColor, vcl::IdentToColor));
        return c;
    }();
    return info;
}

}  // namespace pack
