/*
 * Draws each ribbon part with GDI from the values of one TAdvToolBarOfficeStyler, which the
 * painter holds by reference for its whole life. Each Paint method turns appearance values into a
 * FillLook, hands it to PaintFill, and then draws text or a glyph over it. The tab, button and
 * group painters choose their look from the selected, hot or pressed state. A painter given no
 * styler reads a shared default styler set to the Office 2010 blue style. The methods keep no
 * state between calls, and each one paints over whatever already lies beneath it.
 */
#include "ribbon/RibbonPainter.h"

#include <memory>

#include "GdiDraw.h"
#include "Picture.h"
#include "graphics/FillPainter.h"
#include "graphics/StateLookFill.h"
#include "ribbon/AdvToolBarOfficeStyler.h"
#include "ribbon/AdvToolBarPager.h"

namespace pack {

namespace {

using vcl::clNone;
using vcl::TColor;

// The look of parts that no styler colours.
const TAdvToolBarOfficeStyler& DefaultStyler() {
    // Built on the first call and kept until program exit; every painter made without a styler
    // reads this one object.
    static const std::unique_ptr<TAdvToolBarOfficeStyler> styler = [] {
        auto s = std::make_unique<TAdvToolBarOfficeStyler>(nullptr);
        s->SetStyle(TToolBarStyle::bsOffice2010Blue);
        return s;
    }();
    return *styler;
}

// The corners' radius that leaves out each corner pixel, the pack's rounded look.
constexpr int CornerPixelRounding = 1;

// The pen stays selected only while this call runs. LineTo leaves out its end point, so callers
// pass one pixel past where the stroke should stop.
void Line(HDC dc, int x1, int y1, int x2, int y2, TColor color) {
    const vcl::OwnedPen pen = vcl::SolidPen(vcl::ColorToRGB(color));
    const vcl::SelectedObject selected(dc, pen.Get());
    MoveToEx(dc, x1, y1, nullptr);
    LineTo(dc, x2, y2);
}

// A tab is open at the bottom, where it joins its page: its border runs down
// its sides onto the page's top row, its top corner pixels left out.
void PaintTabFace(HDC dc, const RECT& area, FillLook fill) {
    // The border is taken out so that PaintFill draws only the face; the border is drawn
    // separately below so its bottom edge can be left off.
    const TColor border = fill.BorderColor;
    fill.BorderColor = clNone;
    PaintFill(dc, area, fill);
    // A look with no border colour paints just the face.
    if (border == clNone) return;
    FillLook frame = FrameFill(border);
    frame.Rounding = CornerPixelRounding;
    frame.RoundingType = TFillRoundingType::rtTop;
    // The clip reaches one row below the tab and the frame reaches two, so the frame's sides land
    // on the page's top row while its bottom edge is cut off. For a tab with bottom 24, the clip
    // ends before row 25, the sides run through row 24, and the bottom edge drawn on row 25 is
    // hidden.
    const vcl::ClippedTo clip(dc, {area.left, area.top, area.right, area.bottom + 1});
    PaintFill(dc, {area.left, area.top, area.right, area.bottom + 2}, frame);
}

// A small button of the ribbon in one of the glow-button looks.
void PaintButtonLook(HDC dc, const RECT& area, const TStateLook& look) {
    // Every small button uses the same corner-pixel rounding, whatever state look it is given.
    FillLook fill = StateLookFill(look);
    fill.Rounding = CornerPixelRounding;
    PaintFill(dc, area, fill);
}

}  // namespace

// A null styler falls back to the shared default. The styler is held by reference, so it must
// outlive the painter.
RibbonPainter::RibbonPainter(const TAdvToolBarOfficeStyler* styler) : FStyler(styler ? *styler : DefaultStyler()) {}

// This font is also used for the question mark in the help glyph.
const vcl::TFont& RibbonPainter::TabFont() const { return *FStyler.TabAppearance()->Font(); }

void RibbonPainter::PaintCaption(HDC dc, const RECT& area, const std::string& text) const {
    const TPagerCaptionAppearance& c = *FStyler.PagerCaption();
    const TStateLook& look = c.Look();
    // The caption area has no border of its own.
    FillLook fill = StateLookFill(look);
    fill.BorderColor = clNone;
    PaintFill(dc, area, fill);
    // With empty text, only the gradient is painted.
    if (!text.empty())
        vcl::DrawTextIn(dc, area, text, *c.Font(), look.TextColor,
                        DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void RibbonPainter::PaintTabRow(HDC dc, const RECT& area) const {
    PaintFill(dc, area, FStyler.TabAppearance()->BackGround()->Fill());
}

void RibbonPainter::PaintTab(HDC dc, const RECT& area, const std::string& text, bool selected, bool hot) const {
    const TTabAppearance& t = *FStyler.TabAppearance();
    // A tab that is neither selected nor hot keeps a default FillLook and takes the normal look's
    // text colour.
    TColor textColor = t.Look(TTabState::Normal).TextColor;
    FillLook fill;
    if (selected) {
        const TStateLook& look = t.Look(TTabState::Selected);
        fill = StateLookFill(look);
        // A tab that is both selected and hot keeps the selected gradient and swaps in
        // BorderColorSelectedHot only when it is set; clNone leaves the selected border in place.
        if (hot && t.BorderColorSelectedHot() != clNone) fill.BorderColor = t.BorderColorSelectedHot();
        textColor = look.TextColor;
    } else if (hot) {
        const TStateLook& look = t.Look(TTabState::Hot);
        fill = StateLookFill(look);
        textColor = look.TextColor;
    }
    PaintTabFace(dc, area, fill);
    vcl::DrawTextIn(dc, area, text, *t.Font(), textColor, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void RibbonPainter::PaintHelpButton(HDC dc, const RECT& area, bool hot) const {
    // At rest the button has no face, only the glyph.
    if (hot) PaintButtonLook(dc, area, FStyler.GlowButtonAppearance()->Look(TGlowButtonState::Hot));
    // The help glyph: a blue disc with a white question mark.
    RECT disc = area;
    // The disc sits 3 pixels in from each side, so a 20 by 20 area gives a 14 by 14 disc.
    InflateRect(&disc, -3, -3);
    const vcl::OwnedBrush brush = vcl::SolidBrush(RGB(42, 104, 196));
    const vcl::OwnedPen pen = vcl::SolidPen(RGB(30, 80, 160));
    {
        // The brush and pen selections end with this block, before the text is drawn.
        const vcl::SelectedObject selectedBrush(dc, brush.Get()), selectedPen(dc, pen.Get());
        Ellipse(dc, disc.left, disc.top, disc.right, disc.bottom);
    }
    vcl::DrawTextIn(dc, disc, "?", TabFont(), vcl::clWhite, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void RibbonPainter::PaintCaptionButton(HDC dc, const RECT& area, TCaptionButton button, bool maximized, bool hot,
                                       bool pressed) const {
    const TGlowButtonAppearance& g = *FStyler.GlowButtonAppearance();
    // Pressed wins over hot, and a button that is neither gets no face.
    if (pressed)
        PaintButtonLook(dc, area, g.Look(TGlowButtonState::Down));
    else if (hot)
        PaintButtonLook(dc, area, g.Look(TGlowButtonState::Hot));
    const TColor ink = FStyler.TabAppearance()->Look(TTabState::Normal).TextColor;
    // The glyph box is inset 4 pixels at the top and left and 5 at the right and bottom; for
    // example, the area {0,0,20,20} gives l=4, t=4, r=15, b=15.
    const int l = area.left + 4, t = area.top + 4, r = area.right - 5, b = area.bottom - 5;
    switch (button) {
    case TCaptionButton::cbClose:
        // Each diagonal is drawn twice, one pixel apart, for a two-pixel stroke; the ends go one
        // pixel past because LineTo leaves out the last point.
        for (int d = 0; d < 2; ++d) {
            Line(dc, l + d, t, r + d, b + 1, ink);
            Line(dc, l + d, b, r + d, t - 1, ink);
        }
        break;
    case TCaptionButton::cbMaximize:
        // The restore glyph is a framed back window offset 2 pixels right and up, then a front
        // window filled with the caption's ColorTo and framed in ink. The front window is drawn
        // second so it covers the back one where they overlap.
        if (maximized) {
            FillLook front = SolidFill(FStyler.PagerCaption()->Look().ColorTo);
            front.BorderColor = ink;
            PaintFill(dc, {l + 2, t, r + 1, b - 1}, FrameFill(ink));
            PaintFill(dc, {l, t + 2, r - 1, b + 1}, front);
        } else {
            PaintFill(dc, {l, t, r + 1, b + 1}, FrameFill(ink));
            // A second line just under the top edge makes that edge two pixels thick.
            Line(dc, l, t + 1, r + 1, t + 1, ink);
        }
        break;
    case TCaptionButton::cbMinimize:
        // Two lines on the bottom rows make a two-pixel bar.
        Line(dc, l, b, r + 1, b, ink);
        Line(dc, l, b - 1, r + 1, b - 1, ink);
        break;
    }
}

void RibbonPainter::PaintQuickAccessToolBar(HDC dc, const RECT& area) const {
    const TQATAppearance& q = *FStyler.QATAppearance();
    // A gradient from Color to ColorTo with BorderColor, given the same corner-pixel rounding as
    // the buttons.
    FillLook fill = GradientFill(q.Color(), q.ColorTo());
    fill.BorderColor = q.BorderColor();
    fill.Rounding = CornerPixelRounding;
    PaintFill(dc, area, fill);
}

void RibbonPainter::PaintPage(HDC dc, const RECT& area) const {
    PaintFill(dc, area, StateLookFill(FStyler.PageAppearance()->Look()));
}

void RibbonPainter::PaintGroup(HDC dc, const RECT& client, const RECT& captionBand, const std::string& caption,
                               UINT alignment, bool hot) const {
    // Hot picks the hot background and border; otherwise the resting ones are used.
    FillLook group = (hot ? FStyler.ColorHot() : FStyler.Color())->Fill();
    group.BorderColor = hot ? FStyler.BorderColorHot() : FStyler.BorderColor();
    group.Rounding = CornerPixelRounding;
    PaintFill(dc, client, group);
    // An empty caption band paints neither a band nor a caption.
    if (!IsRectEmpty(&captionBand)) {
        const TCaptionAppearance& c = *FStyler.CaptionAppearance();
        RECT band = captionBand;
        // The band is pulled in one pixel at each side and raised one pixel so it sits inside the
        // group's border; for example, {10,80,110,96} becomes {11,79,109,95}.
        InflateRect(&band, -1, 0);
        OffsetRect(&band, 0, -1);
        PaintFill(dc, band,
                  GradientFill(hot ? c.CaptionColorHot() : c.CaptionColor(),
                               hot ? c.CaptionColorHotTo() : c.CaptionColorTo()));
        // The caller's alignment is joined with fixed flags, and a caption too long for the band
        // ends in an ellipsis.
        vcl::DrawTextIn(dc, band, caption, *FStyler.CaptionFont(), hot ? c.CaptionTextColorHot() : c.CaptionTextColor(),
                        alignment | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    }
}

void RibbonPainter::PaintOptionIndicator(HDC dc, const RECT& area, bool pressed, const vcl::TPicture* glyph) const {
    // Only the pressed state gets a face.
    if (pressed) PaintButtonLook(dc, area, FStyler.GlowButtonAppearance()->Look(TGlowButtonState::Down));
    // With no glyph, or an empty one, only the face is painted.
    if (!glyph || glyph->Empty()) return;
    const SIZE size = glyph->Size();
    // The glyph is centred and raised one pixel, with magenta drawn as transparent; a
    // 16-pixel-wide area and a 10-pixel-wide glyph start 3 pixels in.
    glyph->DrawTransparent(dc, area.left + (area.right - area.left - size.cx) / 2,
                           area.top + (area.bottom - area.top - size.cy) / 2 - 1, RGB(255, 0, 255));
}

}  // namespace pack
