/*
 * Registers TToolBarButtonAppearance's eleven colours, each read through vcl::IdentToColor, on top
 * of TAppearanceSet's info. There is a resting gradient pair, and for hot, down and checked a
 * gradient pair plus a border each; the caption font is added as an object property. The info is
 * built once, on the first call.
 */
#include "ribbon/ToolBarButtonAppearance.h"

#include "ClassInfo.h"
#include "ValueField.h"

namespace pack {

const classes::TClassInfo& TToolBarButtonAppearance::StaticClassInfo() {
    using A = TToolBarButtonAppearance;
    static const classes::TClassInfo info = [] {
        classes::TClassInfo c("TToolBarButtonAppearance", &TAppearanceSet::StaticClassInfo());
        c.Add(classes::IntegerField("Color", &A::FColor, vcl::IdentToColor));
        c.Add(classes::IntegerField("ColorTo", &A::FColorTo, vcl::IdentToColor));
        c.Add(classes::IntegerField("ColorHot", &A::FColorHot, vcl::IdentToColor));
        c.Add(classes::IntegerField("ColorHotTo", &A::FColorHotTo, vcl::IdentToColor));
        c.Add(classes::IntegerField("BorderHotColor", &A::FBorderHotColor, vcl::IdentToColor));
        c.Add(classes::IntegerField("ColorDown", &A::FColorDown, vcl::IdentToColor));
        c.Add(classes::IntegerField("ColorDownTo", &A::FColorDownTo, vcl::IdentToColor));
        c.Add(classes::IntegerField("BorderDownColor", &A::FBorderDownColor, vcl::IdentToColor));
        c.Add(classes::IntegerField("ColorChecked", &A::FColorChecked, vcl::IdentToColor));
        c.Add(classes::IntegerField("ColorCheckedTo", &A::FColorCheckedTo, vcl::IdentToColor));
        c.Add(classes::IntegerField("BorderCheckedColor", &A::FBorderCheckedColor, vcl::IdentToColor));
        // The font is reached through CaptionFont(), so the registered property always reads the
        // owned object.
        c.Add(classes::ObjectProperty("CaptionFont", &A::CaptionFont));
        return c;
    }();
    return info;
}

// The caption font is created before the body passes it to Watch, and it stays owned by the
// appearance.
TToolBarButtonAppearance::TToolBarButtonAppearance() : FCaptionFont(std::make_unique<vcl::TFont>()) {
    Watch(*FCaptionFont);
}

}  // namespace pack
