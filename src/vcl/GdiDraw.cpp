#include "GdiDraw.h"

#include <algorithm>

#include "Font.h"
#include "WideStrings.h"

namespace vcl {

void DrawTextIn(HDC dc, RECT area, const std::string& text, const TFont& font, TColor color, UINT format) {
    const SelectedObject selected(dc, font.Handle());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ColorToRGB(color));
    const std::wstring wide = Widen(text);
    DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &area, format);
}

RECT DrawTextBlock(HDC dc, const RECT& box, const std::string& text, const TFont& font, TColor color, UINT format,
                   TextPlacement placement) {
    RECT block = box;
    {
        const SelectedObject selected(dc, font.Handle());
        const std::wstring wide = Widen(text);
        DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &block, format | DT_CALCRECT);
    }
    const LONG width = std::min(block.right - block.left, box.right - box.left);
    const LONG height = block.bottom - block.top, room = std::max<LONG>(0, box.bottom - box.top - height);
    const LONG spare = box.right - box.left - width;
    block.left = box.left + ((format & DT_RIGHT) ? spare : (format & DT_CENTER) ? spare / 2 : 0);
    block.right = block.left + width;
    block.top = box.top + (placement == TextPlacement::Bottom   ? room
                           : placement == TextPlacement::Middle ? room / 2
                                                                : 0);
    block.bottom = block.top + height;
    DrawTextIn(dc, {box.left, block.top, box.right, block.bottom}, text, font, color,
               format & ~(DT_VCENTER | DT_BOTTOM));
    return block;
}

}  // namespace vcl
