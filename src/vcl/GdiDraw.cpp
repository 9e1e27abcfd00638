/*
 * Each public helper selects the font for its own scope, widens the text and passes it to
 * DrawTextW. DrawTextBlock measures first, then places the block in the box before drawing.
 */
#include "GdiDraw.h"

#include <algorithm>

#include "Font.h"
#include "WideStrings.h"

namespace vcl {

namespace {

// In the font selected into the context.
RECT MeasureWide(HDC dc, RECT box, const std::wstring& text, UINT format) {
    // DT_CALCRECT makes DrawTextW only shrink or grow box to the text's extent and draw nothing.
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box, format | DT_CALCRECT);
    return box;
}

void DrawWide(HDC dc, RECT area, const std::wstring& text, TColor color, UINT format) {
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ColorToRGB(color));
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area, format);
}

}  // namespace

void DrawTextIn(HDC dc, RECT area, const std::string& text, const TFont& font, TColor color, UINT format) {
    const SelectedObject selected(dc, font.Handle());
    DrawWide(dc, area, Widen(text), color, format);
}

RECT MeasureText(HDC dc, RECT box, const std::string& text, const TFont& font, UINT format) {
    const SelectedObject selected(dc, font.Handle());
    return MeasureWide(dc, box, Widen(text), format);
}

RECT DrawTextBlock(HDC dc, const RECT& box, const std::string& text, const TFont& font, TColor color, UINT format,
                   TextPlacement placement) {
    const SelectedObject selected(dc, font.Handle());
    const std::wstring wide = Widen(text);
    RECT block = MeasureWide(dc, box, wide, format);
    // The width is clamped to the box, so an overlong unbroken line leaves a spare of zero, never
    // a negative one.
    const LONG width = std::min(block.right - block.left, box.right - box.left);
    // room is never negative, so text taller than the box starts at the box's top whatever the
    // placement.
    const LONG height = block.bottom - block.top, room = std::max<LONG>(0, box.bottom - box.top - height);
    const LONG spare = box.right - box.left - width;
    // With a box 100 wide and text 40 wide, spare is 60. DT_RIGHT puts the block at left+60 and
    // DT_CENTER at left+30.
    block.left = box.left + ((format & DT_RIGHT) ? spare : (format & DT_CENTER) ? spare / 2 : 0);
    block.right = block.left + width;
    block.top = box.top + (placement == TextPlacement::Bottom   ? room
                           : placement == TextPlacement::Middle ? room / 2
                                                                : 0);
    block.bottom = block.top + height;
    // The draw spans the box's full width, so DrawText's own horizontal alignment matches the
    // placed block. The vertical flags are dropped because the top is already chosen.
    DrawWide(dc, {box.left, block.top, box.right, block.bottom}, wide, color, format & ~(DT_VCENTER | DT_BOTTOM));
    return block;
}

}  // namespace vcl
