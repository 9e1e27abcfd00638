// A colour of the framework, as GDI+ takes it: with its opacity (0 to 255,
// clamped) as the alpha.
#pragma once

#include <windows.h>

#include <algorithm>

#include "Colors.h"
#include "GdiPlusHeaders.h"
#include "graphics/FillLook.h"

namespace pack {

inline Gdiplus::Color Argb(vcl::TColor color, int opacity) {
    const COLORREF rgb = vcl::ColorToRGB(color);
    return {static_cast<BYTE>(std::clamp(opacity, 0, Opaque)), GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)};
}

}  // namespace pack
