// Text drawing over GDI that controls share, in the framework's fonts and
// colours; the font selected into the device context is put back when the
// helper returns. Fills go through the pack's fill painter.
#pragma once

#include <windows.h>

#include <string>

#include "Colors.h"
#include "GdiHandles.h"

namespace vcl {

class TFont;

// Text in the font, in the colour, with DrawText's format flags, on a transparent background.
void DrawTextIn(HDC dc, RECT area, const std::string& text, const TFont& font, TColor color, UINT format);

// The rectangle the text takes in the font when drawn into the box with
// DrawText's format flags: the box's width for wrapped lines, the lines' height.
RECT MeasureText(HDC dc, RECT box, const std::string& text, const TFont& font, UINT format);

// Where a block of text stands in a box, from top to bottom.
enum class TextPlacement { Top, Middle, Bottom };

// As DrawTextIn, with the block of text placed in the box: DrawText lays
// wrapped lines out across the box but does not place them down it, so the
// block is measured first. Answers the rectangle the text takes.
RECT DrawTextBlock(HDC dc, const RECT& box, const std::string& text, const TFont& font, TColor color, UINT format,
                   TextPlacement placement);

}  // namespace vcl
