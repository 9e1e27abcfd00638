#include "buttons/ShapeButtonAppearance.h"

#include "ClassInfo.h"
#include "ColorField.h"
#include "Properties.h"
#include "core/ValueField.h"

namespace pack {

namespace {

constexpr classes::EnumName<TAdvButtonShape> ShapeNames[] = {
    {"bsCustom", TAdvButtonShape::bsCustom},
    {"bsRectangle", TAdvButtonShape::bsRectangle},
    {"bsOrb", TAdvButtonShape::bsOrb},
};

// The glow's opacity marks the look: faint at rest, strong under the pointer, none pressed.
constexpr int NormalGlow = 60;
constexpr int HotGlow = 110;

}  // namespace

const classes::TClassInfo& TShapeButtonAppearance::StaticClassInfo() {
    using namespace classes;
    using vcl::ColorField;
    using A = TShapeButtonAppearance;
    static const TClassInfo info = [] {
        TClassInfo c("TShapeButtonAppearance", &TAppearanceSet::StaticClassInfo());
        c.Add(EnumField("Shape", &A::Shape, ShapeNames));
        c.Add(ColorField("BorderColor", &A::BorderColor));
        c.Add(ColorField("BorderColorHot", &A::BorderColorHot));
        c.Add(ColorField("BorderColorDown", &A::BorderColorDown));
        c.Add(ColorField("BorderColorDisabled", &A::BorderColorDisabled));
        c.Add(ColorField("InnerBorderColor", &A::InnerBorderColor));
        c.Add(ColorField("InnerBorderColorHot", &A::InnerBorderColorHot));
        c.Add(ColorField("InnerBorderColorDown", &A::InnerBorderColorDown));
        c.Add(ColorField("InnerBorderColorDisabled", &A::InnerBorderColorDisabled));
        c.Add(ColorField("Color", &A::Color));
        c.Add(ColorField("ColorTo", &A::ColorTo));
        c.Add(ColorField("ColorHot", &A::ColorHot));
        c.Add(ColorField("ColorHotTo", &A::ColorHotTo));
        c.Add(ColorField("ColorDown", &A::ColorDown));
        c.Add(ColorField("ColorDownTo", &A::ColorDownTo));
        c.Add(ColorField("ColorDisabled", &A::ColorDisabled));
        c.Add(ColorField("ColorDisabledTo", &A::ColorDisabledTo));
        c.Add(ColorField("ColorMirror", &A::ColorMirror));
        c.Add(ColorField("ColorMirrorTo", &A::ColorMirrorTo));
        c.Add(ColorField("ColorHotMirror", &A::ColorHotMirror));
        c.Add(ColorField("ColorHotMirrorTo", &A::ColorHotMirrorTo));
        c.Add(ColorField("ColorDownMirror", &A::ColorDownMirror));
        c.Add(ColorField("ColorDownMirrorTo", &A::ColorDownMirrorTo));
        c.Add(ColorField("ColorMirrorDisabled", &A::ColorMirrorDisabled));
        c.Add(ColorField("ColorMirrorDisabledTo", &A::ColorMirrorDisabledTo));
        return c;
    }();
    return info;
}

ShapeButtonLook TShapeButtonAppearance::Look(ShapeButtonState state) const {
    switch (state) {
    case ShapeButtonState::Hot:
        return {BorderColorHot, InnerBorderColorHot, ColorHot, ColorHotTo, ColorHotMirror, ColorHotMirrorTo, HotGlow};
    case ShapeButtonState::Down:
        return {BorderColorDown, InnerBorderColorDown, ColorDown, ColorDownTo, ColorDownMirror, ColorDownMirrorTo, 0};
    case ShapeButtonState::Disabled:
        return {BorderColorDisabled,
                InnerBorderColorDisabled,
                ColorDisabled,
                ColorDisabledTo,
                ColorMirrorDisabled,
                ColorMirrorDisabledTo,
                0};
    case ShapeButtonState::Normal: break;
    }
    return {BorderColor, InnerBorderColor, Color, ColorTo, ColorMirror, ColorMirrorTo, NormalGlow};
}

}  // namespace pack
