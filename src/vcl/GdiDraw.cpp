#include "GdiDraw.h"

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

}  // namespace vcl
