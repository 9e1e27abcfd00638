// Small drawing helpers over GDI that controls share: fills, gradients,
// frames and text, in the framework's colours; objects selected into a
// device context are put back when the helper returns.
#pragma once

#include <windows.h>

#include <string>

#include "Colors.h"
#include "GdiHandles.h"

namespace vcl {

class TFont;

enum class GradientDirection { Vertical, Horizontal };

// Nothing is drawn in clNone.
void FillSolid(HDC dc, const RECT& area, TColor color);
// From `from` at the top (or left) to `to` at the bottom (or right).
void FillGradient(HDC dc, const RECT& area, TColor from, TColor to,
                  GradientDirection direction = GradientDirection::Vertical);
// A one-pixel frame along the inside of the area.
void FrameRectangle(HDC dc, const RECT& area, TColor color);
// Text in the font, in the colour, with DrawText's format flags, on a transparent background.
void DrawTextIn(HDC dc, RECT area, const std::string& text, const TFont& font, TColor color, UINT format);
// The colour halfway (or `weight` of 255 of the way) from one colour to another.
TColor BlendColors(TColor from, TColor to, int weight);

}  // namespace vcl
