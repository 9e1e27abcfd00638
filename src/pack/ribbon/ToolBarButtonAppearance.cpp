#include "ribbon/ToolBarButtonAppearance.h"

#include "ClassInfo.h"
#include "ColorField.h"

namespace pack {

const classes::TClassInfo& TToolBarButtonAppearance::StaticClassInfo() {
    using vcl::ColorField;
    using A = TToolBarButtonAppearance;
    static const classes::TClassInfo info = [] {
        classes::TClassInfo c("TToolBarButtonAppearance", &TAppearanceSet::StaticClassInfo());
        c.Add(ColorField("Color", &A::Color));
        c.Add(ColorField("ColorTo", &A::ColorTo));
        c.Add(ColorField("ColorHot", &A::ColorHot));
        c.Add(ColorField("ColorHotTo", &A::ColorHotTo));
        c.Add(ColorField("BorderHotColor", &A::BorderHotColor));
        c.Add(ColorField("ColorDown", &A::ColorDown));
        c.Add(ColorField("ColorDownTo", &A::ColorDownTo));
        c.Add(ColorField("BorderDownColor", &A::BorderDownColor));
        c.Add(ColorField("ColorChecked", &A::ColorChecked));
        c.Add(ColorField("ColorCheckedTo", &A::ColorCheckedTo));
        c.Add(ColorField("BorderCheckedColor", &A::BorderCheckedColor));
        c.Add(classes::ObjectProperty("CaptionFont", &A::CaptionFont));
        return c;
    }();
    return info;
}

TToolBarButtonAppearance::TToolBarButtonAppearance() : FCaptionFont(std::make_unique<vcl::TFont>()) {
    Watch(*FCaptionFont);
}

}  // namespace pack
