#include "ribbon/TabGroupAppearance.h"

#include "ClassInfo.h"
#include "ColorField.h"
#include "core/ValueField.h"

namespace pack {

const classes::TClassInfo& TTabGroupAppearance::StaticClassInfo() {
    using classes::ObjectProperty;
    using vcl::ColorField;
    using A = TTabGroupAppearance;
    static const classes::TClassInfo info = [] {
        classes::TClassInfo c("TTabGroupAppearance", &TAppearanceSet::StaticClassInfo());
        c.Add(ColorField("Color", &A::Color));
        c.Add(ColorField("ColorTo", &A::ColorTo));
        c.Add(ColorField("ColorMirror", &A::ColorMirror));
        c.Add(ColorField("ColorMirrorTo", &A::ColorMirrorTo));
        c.Add(ColorField("BorderColor", &A::BorderColor));
        c.Add(ColorField("TextColor", &A::TextColor));
        c.Add(EnumField("Gradient", &A::Gradient, GradientNames));
        c.Add(EnumField("GradientMirror", &A::GradientMirror, GradientNames));
        c.Add(ObjectProperty("Font", &A::Font));
        c.Add(ObjectProperty("CaptionAppearance", &A::CaptionAppearance));
        c.Add(ObjectProperty("PageAppearance", &A::PageAppearance));
        c.Add(ObjectProperty("TabAppearance", &A::TabAppearance));
        c.Add(ObjectProperty("ToolBarAppearance", &A::ToolBarAppearance));
        return c;
    }();
    return info;
}

TTabGroupAppearance::TTabGroupAppearance()
    : FFont(std::make_unique<vcl::TFont>()),
      FCaptionAppearance(std::make_unique<TCaptionAppearance>()),
      FPageAppearance(std::make_unique<TPageAppearance>()),
      FTabAppearance(std::make_unique<TTabAppearance>()),
      FToolBarAppearance(std::make_unique<TToolBarAppearance>()) {
    Watch(*FFont);
    Watch(*FCaptionAppearance);
    Watch(*FPageAppearance);
    Watch(*FTabAppearance);
    Watch(*FToolBarAppearance);
}

}  // namespace pack
