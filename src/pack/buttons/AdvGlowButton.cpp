#include "buttons/AdvGlowButton.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "ClassInfo.h"
#include "GdiDraw.h"
#include "Properties.h"
#include "WideStrings.h"

namespace pack {

namespace {

using vcl::TColor;

constexpr classes::EnumName<TFocusType> FocusTypeNames[] = {
    {"ftBorder", TFocusType::ftBorder},
    {"ftHot", TFocusType::ftHot},
    {"ftHotBorder", TFocusType::ftHotBorder},
    {"ftNone", TFocusType::ftNone},
};

constexpr classes::EnumName<TButtonLayout> LayoutNames[] = {
    {"blGlyphLeft", TButtonLayout::blGlyphLeft},
    {"blGlyphTop", TButtonLayout::blGlyphTop},
    {"blGlyphRight", TButtonLayout::blGlyphRight},
    {"blGlyphBottom", TButtonLayout::blGlyphBottom},
};

constexpr classes::EnumName<TAdvButtonStyle> StyleNames[] = {
    {"bsButton", TAdvButtonStyle::bsButton},
    {"bsCheck", TAdvButtonStyle::bsCheck},
};

// Room between the border and the caption.
constexpr int CaptionMargin = 4;
// Room between the border and the focus frame.
constexpr int FocusFrameInset = 3;
// Shades in a radial or diagonal gradient: neighbouring bands differ by a few levels at most.
constexpr int GradientBands = 64;

// Paints a gradient as ever smaller shapes shrinking toward where `from`
// lies, each a step nearer `from` in colour, clipped to the area. `shape`
// draws one shape at a scale from 1 (the largest) down toward 0.
template <class Shape>
void FillShrinking(HDC dc, const RECT& area, TColor from, TColor to, Shape shape) {
    vcl::FillSolid(dc, area, to);
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
    SelectObject(dc, GetStockObject(NULL_PEN));
    for (int band = 1; band < GradientBands; ++band) {
        HBRUSH brush = CreateSolidBrush(vcl::ColorToRGB(vcl::BlendColors(to, from, band * 255 / (GradientBands - 1))));
        {
            vcl::SelectedObject selected(dc, brush);
            shape(1.0 - static_cast<double>(band) / GradientBands);
        }
        DeleteObject(brush);
    }
    RestoreDC(dc, saved);
}

// From `from` to `to` in the direction given: vertical runs top to bottom,
// the diagonals from the upper left (forward) or upper right (backward)
// corner to the opposite one, and radial from the centre out to the corners.
// As with vcl::FillGradient, one colour in clNone stands for the other, and
// nothing is drawn when both are.
void FillFace(HDC dc, const RECT& area, TColor from, TColor to, TGDIPGradient direction) {
    if (area.right <= area.left || area.bottom <= area.top || (from == vcl::clNone && to == vcl::clNone)) return;
    if (from == vcl::clNone) from = to;
    if (to == vcl::clNone) to = from;
    const double width = area.right - area.left, height = area.bottom - area.top;
    // The triangle x/w + y/h <= 2 * scale, measured from a top corner: at scale 1 it covers the whole area.
    auto diagonalFrom = [&](LONG cornerX, int inward) {
        return [=, &area](double scale) {
            const POINT corner[3] = {{cornerX, area.top},
                                     {cornerX + inward * std::lround(2 * width * scale), area.top},
                                     {cornerX, area.top + std::lround(2 * height * scale)}};
            Polygon(dc, corner, 3);
        };
    };
    switch (direction) {
    case TGDIPGradient::ggVertical: return vcl::FillGradient(dc, area, from, to);
    case TGDIPGradient::ggDiagonalForward: return FillShrinking(dc, area, from, to, diagonalFrom(area.left, 1));
    case TGDIPGradient::ggDiagonalBackward: return FillShrinking(dc, area, from, to, diagonalFrom(area.right, -1));
    case TGDIPGradient::ggRadial:
        // The ellipse through the corners, shrinking to the centre.
        return FillShrinking(dc, area, from, to, [&](double scale) {
            const LONG cx = (area.left + area.right) / 2, cy = (area.top + area.bottom) / 2;
            const LONG rx = std::lround(width * scale / std::numbers::sqrt2) + 1;
            const LONG ry = std::lround(height * scale / std::numbers::sqrt2) + 1;
            Ellipse(dc, cx - rx, cy - ry, cx + rx, cy + ry);
        });
    }
}

// Cuts two pixels off each corner: the corner pixel and its neighbours on
// both edges show the background, and the pixel diagonally inside carries
// the border round the corner.
void CutCorners(HDC dc, const RECT& bounds, TColor background, TColor border) {
    const COLORREF back = vcl::ColorToRGB(background);
    for (const POINT corner : {POINT{bounds.left, bounds.top}, POINT{bounds.right - 1, bounds.top},
                               POINT{bounds.left, bounds.bottom - 1}, POINT{bounds.right - 1, bounds.bottom - 1}}) {
        const int inX = corner.x == bounds.left ? 1 : -1, inY = corner.y == bounds.top ? 1 : -1;
        SetPixelV(dc, corner.x, corner.y, back);
        SetPixelV(dc, corner.x + inX, corner.y, back);
        SetPixelV(dc, corner.x, corner.y + inY, back);
        if (border != vcl::clNone) SetPixelV(dc, corner.x + inX, corner.y + inY, vcl::ColorToRGB(border));
    }
}

}  // namespace

const classes::TClassInfo& TAdvGlowButton::StaticClassInfo() {
    using namespace classes;
    static const TClassInfo info = [] {
        TClassInfo c("TAdvGlowButton", &TWinControl::StaticClassInfo(), FactoryOf<TAdvGlowButton>());
        c.Add(ObjectProperty("Appearance", &TAdvGlowButton::Appearance));
        c.Add(ObjectProperty("NotesFont", &TAdvGlowButton::NotesFont));
        c.Add(EnumProperty("FocusType", &TAdvGlowButton::SetFocusType, FocusTypeNames));
        c.Add(BooleanProperty("Rounded", &TAdvGlowButton::SetRounded));
        c.Add(BooleanProperty("ShowCaption", &TAdvGlowButton::SetShowCaption));
        c.Add(BooleanProperty("WordWrap", &TAdvGlowButton::SetWordWrap));
        c.Add(EnumProperty("Layout", &TAdvGlowButton::SetLayout, LayoutNames));
        c.Add(EnumProperty("Style", &TAdvGlowButton::SetStyle, StyleNames));
        c.Add(IntegerProperty("GroupIndex", &TAdvGlowButton::SetGroupIndex));
        return c;
    }();
    return info;
}

TAdvGlowButton::TAdvGlowButton(TComponent* owner)
    : TWinControl(owner),
      FAppearance(std::make_unique<TGlowButtonAppearance>()),
      FNotesFont(std::make_unique<vcl::TFont>()) {
    SetBounds(0, 0, 100, 25);
    FAppearance->OnChange = [this] { Invalidate(); };
}

TGlowButtonState TAdvGlowButton::DrawnState() const {
    if (!Enabled()) return TGlowButtonState::Disabled;
    if (FPointer.Down(true) || FSpaceDown) return TGlowButtonState::Down;
    const bool focusShowsHot = Focused() && (FFocusType == TFocusType::ftHot || FFocusType == TFocusType::ftHotBorder);
    return FPointer.Hot() || focusShowsHot ? TGlowButtonState::Hot : TGlowButtonState::Normal;
}

bool TAdvGlowButton::ShowsFocusFrame() const {
    return Focused() && (FFocusType == TFocusType::ftBorder || FFocusType == TFocusType::ftHotBorder);
}

// Click may free the button, so nothing touches it afterwards.
void TAdvGlowButton::SpaceUp() {
    if (!FSpaceDown) return;
    SetAndRepaint(FSpaceDown, false);
    Click();
}

void TAdvGlowButton::WndProc(vcl::TMessage& message) {
    // A press takes the focus first, and only for a tab stop.
    if ((message.Msg == WM_LBUTTONDOWN || message.Msg == WM_LBUTTONDBLCLK) && TabStop()) SetFocus();
    if (FPointer.Handle(message)) return;
    switch (message.Msg) {
    case WM_KEYDOWN:
        if (message.WParam == VK_SPACE) SetAndRepaint(FSpaceDown, true);
        break;
    case WM_KEYUP:
        if (message.WParam == VK_SPACE) return SpaceUp();
        break;
    case WM_SETFOCUS: Invalidate(); break;
    case WM_KILLFOCUS:
        FSpaceDown = false;
        Invalidate();
        break;
    default: break;
    }
    TWinControl::WndProc(message);
}

// Disabling takes the focus and the capture away; the pointer is no longer followed.
void TAdvGlowButton::EnabledChanged() {
    TWinControl::EnabledChanged();
    if (!Enabled()) FPointer.Reset();
    Invalidate();
}

void TAdvGlowButton::TextChanged() {
    TWinControl::TextChanged();
    Invalidate();
}

void TAdvGlowButton::FontChanged() {
    TWinControl::FontChanged();
    Invalidate();
}

// The upper half takes the look's gradient and the lower half its mirror
// gradient; a look without a mirror (ColorMirror clNone) fills the whole face
// with its gradient. Cut corners show the parent's colour.
void TAdvGlowButton::Paint(HDC dc) {
    const RECT bounds = ClientRect();
    const TGlowButtonLook look = FAppearance->Look(DrawnState());
    const TColor background = Parent() ? Parent()->Color() : Color();
    vcl::FillSolid(dc, bounds, background);
    const RECT face{bounds.left + 1, bounds.top + 1, bounds.right - 1, bounds.bottom - 1};
    if (look.ColorMirror == vcl::clNone) {
        FillFace(dc, face, look.Color, look.ColorTo, look.Gradient);
    } else {
        const LONG middle = (bounds.top + bounds.bottom) / 2;
        FillFace(dc, {face.left, face.top, face.right, middle}, look.Color, look.ColorTo, look.Gradient);
        FillFace(dc, {face.left, middle, face.right, face.bottom}, look.ColorMirror, look.ColorMirrorTo,
                 look.GradientMirror);
    }
    vcl::FrameRectangle(dc, bounds, look.BorderColor);
    if (FRounded) CutCorners(dc, bounds, background, look.BorderColor);
    if (FShowCaption) DrawCaption(dc, face);
    if (ShowsFocusFrame()) {
        RECT frame = bounds;
        InflateRect(&frame, -FocusFrameInset, -FocusFrameInset);
        DrawFocusRect(dc, &frame);
    }
}

// DrawText centres each line across the area but not a wrapped block down
// it: the block is measured first and placed in the middle.
void TAdvGlowButton::DrawCaption(HDC dc, RECT area) const {
    InflateRect(&area, -CaptionMargin, -CaptionMargin);
    const UINT format = DT_CENTER | (FWordWrap ? DT_WORDBREAK : DT_SINGLELINE);
    RECT block = area;
    {
        vcl::SelectedObject font(dc, Font()->Handle());
        const std::wstring text = vcl::Widen(Caption());
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &block, format | DT_CALCRECT);
    }
    area.top += std::max<LONG>(0, (area.bottom - area.top - (block.bottom - block.top)) / 2);
    vcl::DrawTextIn(dc, area, Caption(), *Font(), Enabled() ? Font()->Color() : vcl::clGrayText, format);
}

}  // namespace pack
