#include "GdiDraw.h"

#include "Font.h"
#include "WideStrings.h"

namespace vcl {

namespace {

TRIVERTEX Vertex(LONG x, LONG y, TColor color) {
    const uint32_t rgb = ColorToRGB(color);
    return {x,
            y,
            static_cast<COLOR16>(GetRValue(rgb) << 8),
            static_cast<COLOR16>(GetGValue(rgb) << 8),
            static_cast<COLOR16>(GetBValue(rgb) << 8),
            0};
}

}  // namespace

void FillSolid(HDC dc, const RECT& area, TColor color) {
    if (color == clNone) return;
    FillRect(dc, &area, SolidBrush(ColorToRGB(color)).Get());
}

void FillGradient(HDC dc, const RECT& area, TColor from, TColor to, GradientDirection direction) {
    if (from == clNone && to == clNone) return;
    if (from == clNone) from = to;
    if (to == clNone) to = from;
    TRIVERTEX corners[2] = {Vertex(area.left, area.top, from), Vertex(area.right, area.bottom, to)};
    GRADIENT_RECT rect{0, 1};
    GdiGradientFill(dc, corners, 2, &rect, 1,
                    direction == GradientDirection::Vertical ? GRADIENT_FILL_RECT_V : GRADIENT_FILL_RECT_H);
}

void FrameRectangle(HDC dc, const RECT& area, TColor color) {
    if (color == clNone) return;
    FrameRect(dc, &area, SolidBrush(ColorToRGB(color)).Get());
}

void DrawTextIn(HDC dc, RECT area, const std::string& text, const TFont& font, TColor color, UINT format) {
    const SelectedObject selected(dc, font.Handle());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ColorToRGB(color));
    const std::wstring wide = Widen(text);
    DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &area, format);
}

TColor BlendColors(TColor from, TColor to, int weight) {
    const uint32_t a = ColorToRGB(from), b = ColorToRGB(to);
    auto mix = [weight](int x, int y) { return x + (y - x) * weight / 255; };
    return static_cast<TColor>(
        RGB(mix(GetRValue(a), GetRValue(b)), mix(GetGValue(a), GetGValue(b)), mix(GetBValue(a), GetBValue(b))));
}

}  // namespace vcl
