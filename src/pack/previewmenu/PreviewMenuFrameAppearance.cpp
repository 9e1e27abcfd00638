#include "previewmenu/PreviewMenuFrameAppearance.h"

#include "ClassInfo.h"
#include "ColorField.h"
#include "core/ValueField.h"

namespace pack {

const classes::TClassInfo& TPreviewMenuFrameAppearance::StaticClassInfo() {
    using vcl::ColorField;
    using A = TPreviewMenuFrameAppearance;
    static const classes::TClassInfo info = [] {
        classes::TClassInfo c("TPreviewMenuFrameAppearance", &TAppearanceSet::StaticClassInfo());
        c.Add(ColorField("BorderColor", &A::BorderColor));
        c.Add(ColorField("CaptionBackground", &A::CaptionBackground));
        c.Add(ColorField("Color", &A::Color));
        c.Add(ColorField("ColorTo", &A::ColorTo));
        c.Add(ColorField("ColorMirror", &A::ColorMirror));
        c.Add(ColorField("ColorMirrorTo", &A::ColorMirrorTo));
        c.Add(EnumField("Gradient", &A::Gradient, GradientNames));
        c.Add(EnumField("GradientMirror", &A::GradientMirror, GradientNames));
        return c;
    }();
    return info;
}

}  // namespace pack
