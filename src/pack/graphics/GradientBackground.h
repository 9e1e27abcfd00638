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

    vcl::TColor Color = vcl::clNone, ColorTo = vcl::clNone;
    TGradientDirection Direction = TGradientDirection::gdVertical;
    int Steps = 64;
    TMirrorColors* Mirror() const { return FMirror.get(); }

    // The mirror's gradients where the mirror has colours, else the plain gradient in its direction.
    FillLook Fill() const;

private:
    std::unique_ptr<TMirrorColors> FMirror;
};

}  // namespace pack
