// The one painter of fills: draws a fill look into a rectangle of a device
// context with GDI+ (with GDI where that draws the same), blended with its
// opacities over what the context already shows, inside the context's
// clipping region.
#pragma once

#include <windows.h>

#include "graphics/FillLook.h"

namespace pack {

// In this order: the shadow, the gradient (or the gradient over the upper
// half and the mirror over the lower), the glow, and the border along the
// inside of the rounded shape. Corners outside the rounding stay untouched.
void PaintFill(HDC dc, const RECT& area, const FillLook& look);

}  // namespace pack
