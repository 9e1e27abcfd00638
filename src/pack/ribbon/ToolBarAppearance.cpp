/*
 * Describes TToolBarAppearance: two border colours as integer fields and the resting and hot
 * backgrounds as object properties. The constructor creates both backgrounds and passes them to
 * Watch. The info is built once, on the first call.
 */
#include "ribbon/ToolBarAppearance.h"

#include "ClassInfo.h"
#include "ValueField.h"

namespace pack {

const classes::TClassInfo& TToolBarAppearance::StaticClassInfo() {
    using A = TToolBarAppearance;
    static const classes::TClassInfo info = [] {
        classes::TClassInfo c("TToolBarAppearance", &TAppearanceSet::StaticClassInfo());
        c.Add(classes::IntegerField("BorderColor", &A::FBorderColor, vcl::IdentToColor));
        c.Add(classes::IntegerField("BorderColorHot", &A::FBorderColorHot, vcl::IdentToColor));
        // The backgrounds are objects of their own, so they are registered through their getters
        // rather than as values.
        c.Add(classes::ObjectProperty("Color", &A::Color));
        c.Add(classes::ObjectProperty("ColorHot", &A::ColorHot));
        return c;
    }();
    return info;
}

TToolBarAppearance::TToolBarAppearance()
    : FColor(std::make_unique<TGradientBackground>()), FColorHot(std::make_unique<TGradientBackground>()) {
    Watch(*FColor);
    Watch(*FColorHot);
}

}  // namespace pack
