/*
 * Maps a background's stored values to its fields and turns them into one fill look for the
 * painter. The mirror is a separate stored object owned by the background. When its Color is set,
 * the fill is built from the mirror's four colours alone; otherwise it is the plain two-colour
 * gradient in the chosen direction. Steps is stored but does not enter the fill.
 */
#include "graphics/GradientBackground.h"

#include "ClassInfo.h"
#include "ValueField.h"

namespace pack {

namespace {

// Only these two names are accepted for Direction when a form is read.
constexpr classes::EnumName<TGradientDirection> DirectionNames[] = {
    {"gdHorizontal", TGradientDirection::gdHorizontal},
    {"gdVertical", TGradientDirection::gdVertical},
};

}  // namespace

const classes::TClassInfo& TGradientBackground::StaticClassInfo() {
    using namespace classes;
    using G = TGradientBackground;
    static const TClassInfo info = [] {
        TClassInfo c("TGradientBackground", &TAppearanceSet::StaticClassInfo());
        c.Add(classes::IntegerField("Color", &G::FColor, vcl::IdentToColor));
        c.Add(classes::IntegerField("ColorTo", &G::FColorTo, vcl::IdentToColor));
        c.Add(classes::EnumField("Direction", &G::FDirection, DirectionNames));
        c.Add(classes::IntegerField("Steps", &G::FSteps));
        c.Add(ObjectProperty("Mirror", &G::Mirror));
        return c;
    }();
    return info;
}

// The mirror is created here and not loaded separately, so Mirror() is never null for the life of
// the background.
TGradientBackground::TGradientBackground() : FMirror(std::make_unique<TMirrorColors>()) { Watch(*FMirror); }

FillLook TGradientBackground::Fill() const {
    // Only the mirror's Color decides: with Color set and its other three left at clNone, the
    // mirror fill is still used.
    if (FMirror->Color() != vcl::clNone)
        return MirrorFill(FMirror->Color(), FMirror->ColorTo(), FMirror->ColorMirror(), FMirror->ColorMirrorTo());
    // gdHorizontal maps to a horizontal fill and every other direction to vertical.
    return GradientFill(FColor, FColorTo,
                        FDirection == TGradientDirection::gdHorizontal ? TFillGradientType::gtHorizontal
                                                                       : TFillGradientType::gtVertical);
}

}  // namespace pack
