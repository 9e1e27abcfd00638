// A surface's background: a gradient from Color to ColorTo across or down
// the surface in a number of steps, with the mirror colours of the scenic
// styles.
#pragma once

#include <memory>

#include "Colors.h"
#include "core/AppearanceSet.h"
#include "graphics/FillLook.h"
#include "graphics/MirrorColors.h"

namespace pack {

enum class TGradientDirection { gdHorizontal, gdVertical };

class TGradientBackground : public TAppearanceSet {
public:
    DECLARE_CLASS_INFO()
    TGradientBackground();

    vcl::TColor Color() const { return FColor; }
    vcl::TColor ColorTo() const { return FColorTo; }
    TGradientDirection Direction() const { return FDirection; }
    int Steps() const { return FSteps; }
    TMirrorColors* Mirror() const { return FMirror.get(); }

    // The mirror's gradients where the mirror has colours, else the plain gradient in its direction.
    FillLook Fill() const;

private:
    vcl::TColor FColor = vcl::clNone;
    vcl::TColor FColorTo = vcl::clNone;
    TGradientDirection FDirection = TGradientDirection::gdVertical;
    int FSteps = 64;
    std::unique_ptr<TMirrorColors> FMirror;
};

}  // namespace pack
