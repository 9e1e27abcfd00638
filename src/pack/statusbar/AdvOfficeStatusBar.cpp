#include "statusbar/AdvOfficeStatusBar.h"

#include <algorithm>

#include "ClassInfo.h"
#include "GdiDraw.h"
#include "Properties.h"
#include "ValueField.h"
#include "WideStrings.h"
#include "graphics/FillPainter.h"
#include "graphics/StateLookFill.h"

namespace pack {

namespace {

constexpr int DefaultHeight = 19;
constexpr int TextMargin = 4;  // between a panel's edges and its text
constexpr vcl::TColor PlainOutline = vcl::SystemColor(COLOR_BTNSHADOW);

// Panels of a bar without a styler: flat, in the button face colour, framed like the bar.
constexpr TStateLook PlainLook{
    .Color = vcl::clBtnFace, .ColorTo = vcl::clBtnFace, .BorderColor = PlainOutline, .TextColor = vcl::clBtnText};

UINT AlignmentFormat(TAlignment alignment) {
    switch (alignment) {
    case TAlignment::taRightJustify: return DT_RIGHT;
    case TAlignment::taCenter: return DT_CENTER;
    case TAlignment::taLeftJustify: break;
    }
    return DT_LEFT;
}

// The font the system's own status bars use.
void AssignStatusFont(vcl::TFont& font) {
    NONCLIENTMETRICSW metrics = {};
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) return;
    font.SetName(vcl::Narrow(metrics.lfStatusFont.lfFaceName));
    font.SetHeight(metrics.lfStatusFont.lfHeight);
    font.SetCharset(metrics.lfStatusFont.lfCharSet);
}

// A panel in its normal look: the gradient, or with a mirror the gradient
// over the upper half and the mirror gradient over the lower half; then its
// border and its text.
void PaintPanel(HDC dc, const RECT& area, const TStateLook& look, vcl::TFontStyles textStyle, vcl::TFont& font,
                const std::string& text, TAlignment alignment) {
    PaintFill(dc, area, StateLookFill(look));
    if (text.empty()) return;
    font.SetStyle(textStyle);
    RECT textArea = area;
    InflateRect(&textArea, -TextMargin, 0);
    vcl::DrawTextIn(dc, textArea, text, font, look.TextColor,
                    DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS | AlignmentFormat(alignment));
}

}  // namespace

const classes::TClassInfo& TAdvOfficeStatusBar::StaticClassInfo() {
    using namespace classes;
    static const TClassInfo info = [] {
        using B = TAdvOfficeStatusBar;
        TClassInfo c("TAdvOfficeStatusBar", &TWinControl::StaticClassInfo(), FactoryOf<B>());
        c.Add(CollectionProperty("Panels", &B::Panels));
        c.Add(BooleanField("SimplePanel", &B::FSimplePanel));
        c.Add(StringField("SimpleText", &B::FSimpleText));
        c.Add(BooleanField("AnchorHint", &B::FAnchorHint));
        c.Add(IntegerField("URLColor", &B::FURLColor, vcl::IdentToColor));
        c.Add(LinkProperty("Styler", &B::SetStyler));
        c.Add(BooleanField("UseSystemFont", &B::FUseSystemFont));
        c.Add(StringProperty("Version", &B::SetVersion));
        return c;
    }();
    return info;
}

TAdvOfficeStatusBar::TAdvOfficeStatusBar(TComponent* owner)
    : TWinControl(owner), FPanels(std::make_unique<TAdvOfficeStatusPanels>(*this)) {
    SetHeight(DefaultHeight);
    SetAlign(vcl::TAlign::alBottom);
}

TAdvOfficeStatusBar::~TAdvOfficeStatusBar() {
    Destroying();
    SetStyler(nullptr);
}

void TAdvOfficeStatusBar::SetStyler(TAdvOfficeStatusBarOfficeStyler* styler) {
    if (LinkStyler(*this, *this, FStyler, styler)) Invalidate();
}

void TAdvOfficeStatusBar::Notification(TComponent* component, classes::Operation operation) {
    TWinControl::Notification(component, operation);
    if (operation == classes::Operation::Remove && component == FStyler) {
        FStyler = nullptr;
        Invalidate();
    }
}

// The bar's outline runs along all its edges, so a change of size repaints it whole.
void TAdvOfficeStatusBar::CreateParams(vcl::TCreateParams& params) {
    TWinControl::CreateParams(params);
    params.ClassStyle |= CS_HREDRAW | CS_VREDRAW;
}

const TStatusBarPanelAppearance* TAdvOfficeStatusBar::AppearanceOf(TPanelAppearanceStyle style) const {
    if (!FStyler) return nullptr;
    return style == TPanelAppearanceStyle::psDark ? FStyler->PanelAppearanceDark() : FStyler->PanelAppearanceLight();
}

// The bar's background is the light panel look, so the part beyond the last
// panel matches the panels; the panels follow from the left, and the outline last.
// Panels act as no buttons here, so they show their normal look.
void TAdvOfficeStatusBar::Paint(HDC dc) {
    const auto normalLook = [this](TPanelAppearanceStyle style) -> const TStateLook& {
        const TStatusBarPanelAppearance* appearance = AppearanceOf(style);
        return appearance ? appearance->Look(TStatusPanelState::Normal) : PlainLook;
    };
    const auto textStyle = [this](TPanelAppearanceStyle style) {
        const TStatusBarPanelAppearance* appearance = AppearanceOf(style);
        return appearance ? appearance->TextStyle() : vcl::TFontStyles{};
    };
    const RECT client = ClientRect();
    const TStateLook& light = normalLook(TPanelAppearanceStyle::psLight);
    PaintFill(dc, client, SolidFill(Color()));
    PaintFill(dc, client, GradientFill(light.Color, light.ColorTo));

    vcl::TFont font;
    if (FUseSystemFont)
        AssignStatusFont(font);
    else
        font.Assign(*Font());

    RECT inner = client;
    InflateRect(&inner, -1, -1);
    if (FSimplePanel) {
        PaintPanel(dc, inner, light, textStyle(TPanelAppearanceStyle::psLight), font, FSimpleText,
                   TAlignment::taLeftJustify);
    } else {
        LONG left = inner.left;
        for (int i = 0; i < FPanels->Count() && left < inner.right; ++i) {
            const TAdvOfficeStatusPanel& panel = *FPanels->Items(i);
            const RECT area{left, inner.top, std::min<LONG>(left + panel.Width(), inner.right), inner.bottom};
            PaintPanel(dc, area, normalLook(panel.AppearanceStyle()), textStyle(panel.AppearanceStyle()), font,
                       panel.ShowsText() ? panel.Text() : "", panel.Alignment());
            left = area.right;
        }
    }
    PaintFill(dc, client, FrameFill(FStyler ? FStyler->BorderColor() : PlainOutline));
}

}  // namespace pack
