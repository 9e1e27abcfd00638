// The fill that a glow-button look paints: its gradient, its mirror and its
// border, in the look's directions. The glow button and the ribbon's small
// buttons draw their looks through it.
#pragma once

#include "core/GlowButtonAppearance.h"
#include "graphics/FillLook.h"

namespace pack {

TFillGradientType FillGradientOf(TGDIPGradient gradient);
FillLook GlowButtonFill(const TStateLook& look);

}  // namespace pack
