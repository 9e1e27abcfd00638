#include "graphics/GradientBackground.h"

#include "ClassInfo.h"
#include "ColorField.h"
#include "core/ValueField.h"

namespace pack {

namespace {

constexpr classes::EnumName<TGradientDirection> DirectionNames[] = {
    {"gdHorizontal", TGradientDirection::gdHorizontal},
    {"gdVertical", TGradientDirection::gdVertical},
};

}  // namespace

const classes::TClassInfo& TGradientBackground::StaticClassInfo() {
    using namespace classes;
    using vcl::ColorField;
    using G = TGradientBackground;
    static const TClassInfo info = [] {
        TClassInfo c("TGradientBackground", &TAppearanceSet::StaticClassInfo());
        c.Add(ColorField("Color", &G::Color));
        c.Add(ColorField("ColorTo", &G::ColorTo));
        c.Add(EnumField("Direction", &G::Direction, DirectionNames));
        c.Add(IntegerField("Steps", &G::Steps));
        c.Add(ObjectProperty("Mirror", &G::Mirror));
        return c;
    }();
    return info;
}

TGradientBackground::TGradientBackground() : FMirror(std::make_unique<TMirrorColors>()) { Watch(*FMirror); }

FillLook TGradientBackground::Fill() const {
    if (FMirror->Color != vcl::clNone)
        return MirrorFill(FMirror->Color, FMirror->ColorTo, FMirror->ColorMirror, FMirror->ColorMirrorTo);
    return GradientFill(Color, ColorTo,
                        Direction == TGradientDirection::gdHorizontal ? TFillGradientType::gtHorizontal
                                                                      : TFillGradientType::gtVertical);
}

}  // namespace pack
