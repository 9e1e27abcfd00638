#include "buttons/AdvShapeButton.h"

#include <algorithm>

#include "ClassInfo.h"
#include "GdiDraw.h"
#include "Properties.h"
#include "ValueField.h"
#include "core/ComponentLink.h"
#include "core/RibbonCaptionHost.h"
#include "graphics/FillPainter.h"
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

// The scenic Office 2010 look: two borders, a body shaded from the first
// colour at the edges to the second through the middle third, and a soft
// white light rising from the middle of the bottom edge.
void PaintOffice2010(HDC dc, const RECT& r, const TStateLook& look, int glowOpacity) {
    PaintFill(dc, r, FrameFill(look.BorderColor));
    PaintFill(dc, Inset(r, 1), FrameFill(look.InnerBorderColor));
    const RECT body = Inset(r, 2);
    const int third = (body.bottom - body.top) / 3;
    const RECT top{body.left, body.top, body.right, body.top + third};
    const RECT middle{body.left, top.bottom, body.right, body.bottom - third};
    const RECT bottom{body.left, middle.bottom, body.right, body.bottom};
    PaintFill(dc, top, GradientFill(look.Color, look.ColorTo));
    PaintFill(dc, middle, SolidFill(look.ColorTo));
    PaintFill(dc, bottom, GradientFill(look.ColorTo, look.Color));
    if (glowOpacity <= 0) return;
    FillLook glow;
    glow.Glow = TGlowMode::gmRadial;
    glow.GlowRadialColor = vcl::clWhite;
    glow.GlowOpacity = glowOpacity;
    PaintFill(dc, body, glow);
}

// The other styles' look: an upper gradient over a mirrored lower one inside
// a border, rounded to a circle for the orb.
void PaintMirrored(HDC dc, const RECT& r, const TStateLook& look, bool orb) {
    FillLook fill = MirrorFill(look.Color, look.ColorTo, look.ColorMirror, look.ColorMirrorTo);
    fill.BorderColor = look.BorderColor;
    if (orb) fill.Rounding = std::max(r.right - r.left, r.bottom - r.top);
    PaintFill(dc, r, fill);
}

void PaintMenuShape(HDC dc, const RECT& r, vcl::TColor color) {
    const LONG right = r.right - MenuShapeMargin, middle = (r.top + r.bottom) / 2;
    const POINT points[] = {
        {right - MenuShapeWidth, middle - 1}, {right, middle - 1}, {right - MenuShapeWidth / 2, middle + 2}};
    const vcl::OwnedBrush brush = vcl::SolidBrush(vcl::ColorToRGB(color));
    const vcl::OwnedPen pen = vcl::SolidPen(vcl::ColorToRGB(color));
    const vcl::SelectedObject selectedBrush(dc, brush.Get()), selectedPen(dc, pen.Get());
    Polygon(dc, points, 3);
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
        c.Add(BooleanField("ShowMenuShape", &B::FShowMenuShape));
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
    FAppearance->SetShape(TAdvButtonShape::bsRectangle);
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
    PaintFill(dc, r, SolidFill(Parent() ? Parent()->Color() : Color()));
    const ShapeButtonState state = State();
    const TStateLook& look = FAppearance->Look(state);
    if (ScenicRibbon() && Office2010Look())
        PaintOffice2010(dc, r, look, TShapeButtonAppearance::GlowOpacity(state));
    else
        PaintMirrored(dc, r, look, FAppearance->Shape() == TAdvButtonShape::bsOrb);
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
