#include "buttons/AdvShapeButton.h"

#include <algorithm>

#include "ClassInfo.h"
#include "GdiDraw.h"
#include "Properties.h"
#include "core/ComponentLink.h"
#include "core/RibbonCaptionHost.h"
#include "previewmenu/AdvPreviewMenu.h"

namespace pack {

namespace {

// Where the ribbon's style puts the button: at the left end of the tab row.
constexpr int StyledWidth = 55, StyledHeight = 24;
constexpr int CaptionGap = 3;
// The caption area a parent that does not say otherwise is taken to have.
constexpr int DefaultCaptionHeight = 27;
// The menu mark: a small triangle pointing down, this far from the right edge.
constexpr int MenuShapeWidth = 6, MenuShapeMargin = 5;

RECT Inset(RECT r, int by) {
    InflateRect(&r, -by, -by);
    return r;
}

// A soft white glow over the lower centre of the area: opaque at `opacity`
// on the middle of the bottom edge and fading out towards the sides and the
// top half, blended in with per-pixel alpha.
void PaintGlow(HDC dc, const RECT& area, int opacity) {
    const int width = area.right - area.left, height = area.bottom - area.top;
    if (width <= 0 || height <= 0) return;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap) return;
    auto* pixels = static_cast<uint32_t*>(bits);
    const double rx = width / 2.0, ry = height / 2.0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double dx = (x + 0.5 - rx) / rx, dy = (y + 0.5 - height) / ry;
            const double strength = std::max(0.0, 1.0 - (dx * dx + dy * dy));
            // Premultiplied white: every channel equals the alpha.
            const auto a = static_cast<uint32_t>(opacity * strength);
            pixels[y * width + x] = a << 24 | a << 16 | a << 8 | a;
        }
    }
    HDC source = CreateCompatibleDC(dc);
    {
        vcl::SelectedObject selected(source, bitmap);
        const BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
        GdiAlphaBlend(dc, area.left, area.top, width, height, source, 0, 0, width, height, blend);
    }
    DeleteDC(source);
    DeleteObject(bitmap);
}

// The scenic Office 2010 look: two borders, a body shaded from the first
// colour at the edges to the second through the middle third, and the glow.
void PaintOffice2010(HDC dc, const RECT& r, const ShapeButtonLook& look) {
    vcl::FrameRectangle(dc, r, look.Border);
    vcl::FrameRectangle(dc, Inset(r, 1), look.InnerBorder);
    const RECT body = Inset(r, 2);
    const int third = (body.bottom - body.top) / 3;
    const RECT top{body.left, body.top, body.right, body.top + third};
    const RECT middle{body.left, top.bottom, body.right, body.bottom - third};
    const RECT bottom{body.left, middle.bottom, body.right, body.bottom};
    vcl::FillGradient(dc, top, look.Color, look.ColorTo);
    vcl::FillSolid(dc, middle, look.ColorTo);
    vcl::FillGradient(dc, bottom, look.ColorTo, look.Color);
    if (look.GlowOpacity > 0) PaintGlow(dc, body, look.GlowOpacity);
}

// The other styles' look: an upper gradient over a mirrored lower one inside
// a border, cut to a circle for the orb.
void PaintMirrored(HDC dc, const RECT& r, const ShapeButtonLook& look, bool orb) {
    const int saved = SaveDC(dc);
    if (orb) {
        BeginPath(dc);
        Ellipse(dc, r.left, r.top, r.right, r.bottom);
        EndPath(dc);
        SelectClipPath(dc, RGN_AND);
    }
    const LONG half = (r.top + r.bottom) / 2;
    vcl::FillGradient(dc, {r.left, r.top, r.right, half}, look.Color, look.ColorTo);
    vcl::FillGradient(dc, {r.left, half, r.right, r.bottom}, look.Mirror, look.MirrorTo);
    RestoreDC(dc, saved);
    if (!orb) return vcl::FrameRectangle(dc, r, look.Border);
    HPEN pen = CreatePen(PS_SOLID, 1, vcl::ColorToRGB(look.Border));
    {
        vcl::SelectedObject selectedPen(dc, pen);
        vcl::SelectedObject selectedBrush(dc, GetStockObject(NULL_BRUSH));
        Ellipse(dc, r.left, r.top, r.right, r.bottom);
    }
    DeleteObject(pen);
}

void PaintMenuShape(HDC dc, const RECT& r, vcl::TColor color) {
    const LONG right = r.right - MenuShapeMargin, middle = (r.top + r.bottom) / 2;
    const POINT points[] = {
        {right - MenuShapeWidth, middle - 1}, {right, middle - 1}, {right - MenuShapeWidth / 2, middle + 2}};
    HBRUSH brush = CreateSolidBrush(vcl::ColorToRGB(color));
    HPEN pen = CreatePen(PS_SOLID, 1, vcl::ColorToRGB(color));
    {
        vcl::SelectedObject selectedBrush(dc, brush);
        vcl::SelectedObject selectedPen(dc, pen);
        Polygon(dc, points, 3);
    }
    DeleteObject(pen);
    DeleteObject(brush);
}

}  // namespace

const classes::TClassInfo& TAdvShapeButton::StaticClassInfo() {
    using namespace classes;
    using B = TAdvShapeButton;
    static const TClassInfo info = [] {
        TClassInfo c("TAdvShapeButton", &TWinControl::StaticClassInfo(), FactoryOf<B>());
        c.Add(ObjectProperty("Appearance", &B::Appearance));
        c.Add(LinkProperty("AdvPreviewMenu", &B::SetAdvPreviewMenu));
        c.Add(LinkProperty("Frame", &B::SetFrame));
        c.Add(StringProperty("Text", &B::SetCaption));
        c.Add(StringProperty("Version", &B::SetVersion));
        c.Add(BooleanProperty("ShowMenuShape", &B::SetShowMenuShape));
        return c;
    }();
    return info;
}

TAdvShapeButton::TAdvShapeButton(TComponent* owner)
    : TWinControl(owner), FAppearance(std::make_unique<TShapeButtonAppearance>()) {
    FAppearance->OnChange = [this] { Invalidate(); };
    SetBounds(0, 0, StyledWidth, StyledHeight);
}

void TAdvShapeButton::SetAdvPreviewMenu(TAdvPreviewMenu* menu) { SetLink(*this, FAdvPreviewMenu, menu); }

void TAdvShapeButton::SetFrame(vcl::TControl* frame) {
    vcl::TControl* previous = FFrame;
    if (!SetLink(*this, FFrame, frame)) return;
    if (FFrame)
        FFrame->Hide();
    else
        previous->Show();
}

void TAdvShapeButton::SetShowMenuShape(bool value) {
    if (value == FShowMenuShape) return;
    FShowMenuShape = value;
    Invalidate();
}

void TAdvShapeButton::Notification(TComponent* component, classes::Operation operation) {
    TWinControl::Notification(component, operation);
    if (operation != classes::Operation::Remove) return;
    if (component == FAdvPreviewMenu) FAdvPreviewMenu = nullptr;
    if (component == FFrame) FFrame = nullptr;
}

ShapeButtonState TAdvShapeButton::State() const {
    if (!Enabled()) return ShapeButtonState::Disabled;
    if (FPointer.Down(true)) return ShapeButtonState::Down;
    if (FPointer.Hot() || Focused()) return ShapeButtonState::Hot;
    return ShapeButtonState::Normal;
}

void TAdvShapeButton::ChangeStyle(bool AWin7, int AStyle) {
    FAppearance->Shape = TAdvButtonShape::bsRectangle;
    FShowMenuShape = !Office2010Look();
    const auto* host = dynamic_cast<const RibbonCaptionHost*>(Parent());
    const bool captionVisible = !host || host->CaptionVisible();
    const int captionHeight = host ? host->CaptionHeight() : DefaultCaptionHeight;
    SetBounds(0, (captionVisible ? captionHeight : 0) + CaptionGap, StyledWidth, StyledHeight);
    Invalidate();
    if (FAdvPreviewMenu) FAdvPreviewMenu->ChangeStyle(AWin7, AStyle);
    if (auto* frame = dynamic_cast<vcl::TWinControl*>(FFrame))
        for (int i = 0; i < frame->ControlCount(); ++i)
            if (auto* styled = dynamic_cast<IWinStyle*>(frame->Controls(i))) styled->ChangeStyle(AWin7, AStyle);
}

void TAdvShapeButton::Paint(HDC dc) {
    const RECT r = ClientRect();
    vcl::FillSolid(dc, r, Parent() ? Parent()->Color() : Color());
    const ShapeButtonLook look = FAppearance->Look(State());
    if (ScenicRibbon() && Office2010Look())
        PaintOffice2010(dc, r, look);
    else
        PaintMirrored(dc, r, look, FAppearance->Shape == TAdvButtonShape::bsOrb);
    const vcl::TColor textColor = Enabled() ? Font()->Color() : vcl::clGrayText;
    RECT textArea = r;
    if (FShowMenuShape) {
        PaintMenuShape(dc, r, textColor);
        textArea.right -= MenuShapeWidth + MenuShapeMargin;
    }
    vcl::DrawTextIn(dc, textArea, Caption(), *Font(), textColor, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void TAdvShapeButton::EnabledChanged() {
    TWinControl::EnabledChanged();
    if (!Enabled()) FPointer.Reset();
    Invalidate();
}

// A click may free the button: once the pointer state has used a message, nothing touches it.
void TAdvShapeButton::WndProc(vcl::TMessage& message) {
    if (FPointer.Handle(message)) return;
    switch (message.Msg) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS: return OnFocusChanged(message);
    default: return TWinControl::WndProc(message);
    }
}

void TAdvShapeButton::OnFocusChanged(vcl::TMessage& message) {
    Invalidate();
    DefaultHandler(message);
}

}  // namespace pack
