// The fill that a state look paints: its gradient, its mirror and its border,
// in the look's directions. The glow buttons, the application button, the
// ribbon's parts and the status bar's panels draw their looks through it.
#pragma once

#include "core/StateLook.h"
#include "graphics/FillLook.h"

namespace pack {

TFillGradientType FillGradientOf(TGDIPGradient gradient);
FillLook StateLookFill(const TStateLook& look);

}  // namespace pack
