#include "ribbon/RibbonPainter.h"

#include <memory>

#include "GdiDraw.h"
#include "Picture.h"
#include "ribbon/AdvToolBarOfficeStyler.h"
#include "ribbon/AdvToolBarPager.h"

namespace pack {

namespace {

using vcl::clNone;
using vcl::TColor;

// The look of parts that no styler colours.
const TAdvToolBarOfficeStyler& DefaultStyler() {
    static const std::unique_ptr<TAdvToolBarOfficeStyler> styler = [] {
        auto s = std::make_unique<TAdvToolBarOfficeStyler>(nullptr);
        s->SetStyle(TToolBarStyle::bsOffice2010Blue);
        return s;
    }();
    return *styler;
}

RECT UpperHalf(const RECT& r) { return {r.left, r.top, r.right, r.top + (r.bottom - r.top) / 2}; }
RECT LowerHalf(const RECT& r) { return {r.left, r.top + (r.bottom - r.top) / 2, r.right, r.bottom}; }

// A surface with a gradient over its upper half and the mirror gradient over
// its lower half; without mirror colours the first gradient covers it all.
void FillWithMirror(HDC dc, const RECT& area, TColor from, TColor to, TColor mirrorFrom, TColor mirrorTo) {
    if (mirrorFrom == clNone && mirrorTo == clNone) return vcl::FillGradient(dc, area, from, to);
    vcl::FillGradient(dc, UpperHalf(area), from, to);
    vcl::FillGradient(dc, LowerHalf(area), mirrorFrom, mirrorTo);
}

void Line(HDC dc, int x1, int y1, int x2, int y2, TColor color) {
    HPEN pen = CreatePen(PS_SOLID, 1, vcl::ColorToRGB(color));
    {
        vcl::SelectedObject selected(dc, pen);
        MoveToEx(dc, x1, y1, nullptr);
        LineTo(dc, x2, y2);
    }
    DeleteObject(pen);
}

// A frame with its corner pixels left out, the pack's rounded look.
void RoundedFrame(HDC dc, const RECT& r, TColor color) {
    if (color == clNone) return;
    Line(dc, r.left + 1, r.top, r.right - 1, r.top, color);
    Line(dc, r.left + 1, r.bottom - 1, r.right - 1, r.bottom - 1, color);
    Line(dc, r.left, r.top + 1, r.left, r.bottom - 1, color);
    Line(dc, r.right - 1, r.top + 1, r.right - 1, r.bottom - 1, color);
}

// A small button of the ribbon in one of the glow-button looks.
void PaintButtonLook(HDC dc, const RECT& area, const TGlowButtonLook& look) {
    FillWithMirror(dc, area, look.Color, look.ColorTo, look.ColorMirror, look.ColorMirrorTo);
    RoundedFrame(dc, area, look.BorderColor);
}

}  // namespace

RibbonPainter::RibbonPainter(const TAdvToolBarOfficeStyler* styler) : FStyler(styler ? *styler : DefaultStyler()) {}

const vcl::TFont& RibbonPainter::TabFont() const { return *FStyler.TabAppearance()->Font(); }

void RibbonPainter::PaintCaption(HDC dc, const RECT& area, const std::string& text) const {
    const TPagerCaptionAppearance& c = *FStyler.PagerCaption();
    FillWithMirror(dc, area, c.Color, c.ColorTo, c.ColorMirror, c.ColorMirrorTo);
    if (!text.empty())
        vcl::DrawTextIn(dc, area, text, *c.Font(), c.TextColor, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void RibbonPainter::PaintTabRow(HDC dc, const RECT& area) const {
    const TGradientBackground& b = *FStyler.TabAppearance()->BackGround();
    vcl::FillGradient(dc, area, b.Color, b.ColorTo, b.DrawDirection());
}

void RibbonPainter::PaintTab(HDC dc, const RECT& area, const std::string& text, bool selected, bool hot) const {
    const TTabAppearance& t = *FStyler.TabAppearance();
    TColor border = clNone, textColor = t.TextColor;
    if (selected) {
        FillWithMirror(dc, area, t.ColorSelected, t.ColorSelectedTo, t.ColorMirrorSelected, t.ColorMirrorSelectedTo);
        border = hot && t.BorderColorSelectedHot != clNone ? t.BorderColorSelectedHot : t.BorderColorSelected;
        textColor = t.TextColorSelected;
    } else if (hot) {
        FillWithMirror(dc, area, t.ColorHot, t.ColorHotTo, t.ColorMirrorHot, t.ColorMirrorHotTo);
        border = t.BorderColorHot;
        textColor = t.TextColorHot;
    }
    // A tab is open at the bottom, where it joins its page.
    if (border != clNone) {
        Line(dc, area.left, area.bottom, area.left, area.top + 1, border);
        Line(dc, area.left + 1, area.top, area.right - 1, area.top, border);
        Line(dc, area.right - 1, area.top + 1, area.right - 1, area.bottom, border);
    }
    vcl::DrawTextIn(dc, area, text, *t.Font(), textColor, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void RibbonPainter::PaintHelpButton(HDC dc, const RECT& area, bool hot) const {
    if (hot) PaintButtonLook(dc, area, FStyler.GlowButtonAppearance()->Look(TGlowButtonState::Hot));
    // The help glyph: a blue disc with a white question mark.
    RECT disc = area;
    InflateRect(&disc, -3, -3);
    HBRUSH brush = CreateSolidBrush(RGB(42, 104, 196));
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(30, 80, 160));
    {
        vcl::SelectedObject selectedBrush(dc, brush), selectedPen(dc, pen);
        Ellipse(dc, disc.left, disc.top, disc.right, disc.bottom);
    }
    DeleteObject(brush);
    DeleteObject(pen);
    vcl::DrawTextIn(dc, disc, "?", TabFont(), vcl::clWhite, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void RibbonPainter::PaintCaptionButton(HDC dc, const RECT& area, TCaptionButton button, bool maximized, bool hot,
                                       bool pressed) const {
    const TGlowButtonAppearance& g = *FStyler.GlowButtonAppearance();
    if (pressed)
        PaintButtonLook(dc, area, g.Look(TGlowButtonState::Down));
    else if (hot)
        PaintButtonLook(dc, area, g.Look(TGlowButtonState::Hot));
    const TColor ink = FStyler.TabAppearance()->TextColor;
    const int l = area.left + 4, t = area.top + 4, r = area.right - 5, b = area.bottom - 5;
    switch (button) {
    case TCaptionButton::cbClose:
        for (int d = 0; d < 2; ++d) {
            Line(dc, l + d, t, r + d, b + 1, ink);
            Line(dc, l + d, b, r + d, t - 1, ink);
        }
        break;
    case TCaptionButton::cbMaximize:
        if (maximized) {
            RECT back{l + 2, t, r + 1, b - 1}, front{l, t + 2, r - 1, b + 1};
            vcl::FrameRectangle(dc, back, ink);
            vcl::FillSolid(dc, front, FStyler.PagerCaption()->ColorTo);
            vcl::FrameRectangle(dc, front, ink);
        } else {
            RECT box{l, t, r + 1, b + 1};
            vcl::FrameRectangle(dc, box, ink);
            Line(dc, l, t + 1, r + 1, t + 1, ink);
        }
        break;
    case TCaptionButton::cbMinimize:
        Line(dc, l, b, r + 1, b, ink);
        Line(dc, l, b - 1, r + 1, b - 1, ink);
        break;
    }
}

void RibbonPainter::PaintPage(HDC dc, const RECT& area) const {
    const TPageAppearance& p = *FStyler.PageAppearance();
    FillWithMirror(dc, area, p.Color, p.ColorTo, p.ColorMirror, p.ColorMirrorTo);
    vcl::FrameRectangle(dc, area, p.BorderColor);
}

void RibbonPainter::PaintGroup(HDC dc, const RECT& client, const RECT& captionBand, const std::string& caption,
                               UINT alignment, bool hot) const {
    const TGradientBackground& background = hot ? *FStyler.ColorHot() : *FStyler.Color();
    const TMirrorColors& mirror = *background.Mirror();
    if (mirror.Color != clNone)
        FillWithMirror(dc, client, mirror.Color, mirror.ColorTo, mirror.ColorMirror, mirror.ColorMirrorTo);
    else
        vcl::FillGradient(dc, client, background.Color, background.ColorTo, background.DrawDirection());
    if (!IsRectEmpty(&captionBand)) {
        const TCaptionAppearance& c = *FStyler.CaptionAppearance();
        RECT band = captionBand;
        InflateRect(&band, -1, 0);
        OffsetRect(&band, 0, -1);
        vcl::FillGradient(dc, band, hot ? c.CaptionColorHot : c.CaptionColor,
                          hot ? c.CaptionColorHotTo : c.CaptionColorTo);
        vcl::DrawTextIn(dc, band, caption, *FStyler.CaptionFont(), hot ? c.CaptionTextColorHot : c.CaptionTextColor,
                        alignment | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    }
    RoundedFrame(dc, client, hot ? FStyler.BorderColorHot : FStyler.BorderColor);
}

void RibbonPainter::PaintOptionIndicator(HDC dc, const RECT& area, bool pressed, const vcl::TPicture* glyph) const {
    if (pressed) PaintButtonLook(dc, area, FStyler.GlowButtonAppearance()->Look(TGlowButtonState::Down));
    if (!glyph || glyph->Empty()) return;
    const SIZE size = glyph->Size();
    glyph->DrawTransparent(dc, area.left + (area.right - area.left - size.cx) / 2,
                           area.top + (area.bottom - area.top - size.cy) / 2 - 1, RGB(255, 0, 255));
}

}  // namespace pack
