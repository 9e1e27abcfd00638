/*
 * Registers TCaptionAppearance's eight caption colours, four at rest and four for the hot group,
 * as named integer fields on top of TAppearanceSet's class info. The info is built in a
 * function-local static on the first call, so every caller gets the same object and it is never
 * rebuilt.
 */
#include "ribbon/CaptionAppearance.h"

#include "ClassInfo.h"
#include "ValueField.h"

namespace pack {

const classes::TClassInfo& TCaptionAppearance::StaticClassInfo() {
    using A = TCaptionAppearance;
    static const classes::TClassInfo info = [] {
        classes::TClassInfo c("TCaptionAppearance", &TAppearanceSet::StaticClassInfo());
        // vcl::IdentToColor is handed to each field so that a colour given by its identifier can
        // be turned into its value.
        c.Add(classes::IntegerField("CaptionColor", &A::FCaptionColor, vcl::IdentToColor));
        c.Add(classes::IntegerField("CaptionColorTo", &A::FCaptionColorTo, vcl::IdentToColor));
        c.Add(classes::IntegerField("CaptionBorderColor", &A::FCaptionBorderColor, vcl::IdentToColor));
        c.Add(classes::IntegerField("CaptionTextColor", &A::FCaptionTextColor, vcl::IdentToColor));
        c.Add(classes::IntegerField("CaptionColorHot", &A::FCaptionColorHot, vcl::IdentToColor));
        c.Add(classes::IntegerField("CaptionColorHotTo", &A::FCaptionColorHotTo, vcl::IdentToColor));
        c.Add(classes::IntegerField("CaptionBorderColorHot", &A::FCaptionBorderColorHot, vcl::IdentToColor));
        c.Add(classes::IntegerField("CaptionTextColorHot", &A::FCaptionTextColorHot, vcl::IdentToColor));
        return c;
    }();
    return info;
}

}  // namespace pack
