#include "graphics/FillPainter.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "GdiHandles.h"
#include "GdiPlusHeaders.h"
#include "graphics/GdiPlusColor.h"

namespace pack {

namespace {

using vcl::clNone;
using vcl::TColor;

// An opacity taken as a share of another.
int Scaled(int opacity, int by) { return std::clamp(opacity, 0, Opaque) * std::clamp(by, 0, Opaque) / Opaque; }

struct Corners {
    bool TopLeft, TopRight, BottomRight, BottomLeft;
};

Corners RoundedCorners(TFillRoundingType type) {
    switch (type) {
    case TFillRoundingType::rtNone: return {false, false, false, false};
    case TFillRoundingType::rtTop: return {true, true, false, false};
    case TFillRoundingType::rtBottom: return {false, false, true, true};
    case TFillRoundingType::rtBoth: return {true, true, true, true};
    case TFillRoundingType::rtLeft: return {true, false, false, true};
    case TFillRoundingType::rtRight: return {false, true, true, false};
    }
    return {false, false, false, false};
}

// The rectangle with the chosen corners cut round by quarter circles of the radius.
std::unique_ptr<Gdiplus::GraphicsPath> RoundedShape(const Gdiplus::RectF& r, float radius, Corners corners) {
    auto path = std::make_unique<Gdiplus::GraphicsPath>();
    radius = std::min({radius, r.Width / 2, r.Height / 2});
    if (radius <= 0) {
        path->AddRectangle(r);
        return path;
    }
    const float d = 2 * radius, right = r.X + r.Width, bottom = r.Y + r.Height;
    // Clockwise from the top left; a square corner is a point the figure passes through.
    auto corner = [&](bool round, float x, float y, float arcX, float arcY, float startAngle) {
        if (round)
            path->AddArc(arcX, arcY, d, d, startAngle, 90);
        else
            path->AddLine(x, y, x, y);
    };
    corner(corners.TopLeft, r.X, r.Y, r.X, r.Y, 180);
    corner(corners.TopRight, right, r.Y, right - d, r.Y, 270);
    corner(corners.BottomRight, right, bottom, right - d, bottom - d, 0);
    corner(corners.BottomLeft, r.X, bottom, r.X, bottom - d, 90);
    path->CloseFigure();
    return path;
}

Gdiplus::RectF Inset(const Gdiplus::RectF& r, float by) {
    return {r.X + by, r.Y + by, r.Width - 2 * by, r.Height - 2 * by};
}

// The ellipse through the rectangle's corners.
Gdiplus::RectF EllipseThroughCorners(const Gdiplus::RectF& r) {
    constexpr float sqrt2 = 1.41421356f;
    const float width = r.Width * sqrt2, height = r.Height * sqrt2;
    return {r.X + (r.Width - width) / 2, r.Y + (r.Height - height) / 2, width, height};
}

std::unique_ptr<Gdiplus::Brush> LinearBrush(const Gdiplus::RectF& r, const Gdiplus::Color& from,
                                            const Gdiplus::Color& to, Gdiplus::LinearGradientMode mode) {
    auto brush = std::make_unique<Gdiplus::LinearGradientBrush>(r, from, to, mode);
    // The outermost rows and columns must not wrap round to the other end's colour.
    brush->SetWrapMode(Gdiplus::WrapModeTileFlipXY);
    return brush;
}

// From the centre colour in the middle of the ellipse to the surround colour at its edge.
std::unique_ptr<Gdiplus::PathGradientBrush> RadialBrush(const Gdiplus::RectF& ellipse, const Gdiplus::Color& centre,
                                                        const Gdiplus::Color& surround) {
    Gdiplus::GraphicsPath path;
    path.AddEllipse(ellipse);
    auto brush = std::make_unique<Gdiplus::PathGradientBrush>(&path);
    // Named, not left to be worked out from the outline, which need not come out at the middle.
    brush->SetCenterPoint(Gdiplus::PointF(ellipse.X + ellipse.Width / 2, ellipse.Y + ellipse.Height / 2));
    brush->SetCenterColor(centre);
    int count = 1;
    brush->SetSurroundColors(&surround, &count);
    return brush;
}

Gdiplus::LinearGradientMode LinearMode(TFillGradientType type) {
    switch (type) {
    case TFillGradientType::gtHorizontal: return Gdiplus::LinearGradientModeHorizontal;
    case TFillGradientType::gtForwardDiagonal: return Gdiplus::LinearGradientModeForwardDiagonal;
    case TFillGradientType::gtBackwardDiagonal: return Gdiplus::LinearGradientModeBackwardDiagonal;
    default: return Gdiplus::LinearGradientModeVertical;
    }
}

// One gradient of a fill over its part of the body: the whole body, or with
// a mirror the upper half for the gradient and the lower for the mirror.
struct GradientPart {
    RECT Area;
    TColor From, To;
    TFillGradientType Type;

    bool Drawn() const {
        return From != clNone && Type != TFillGradientType::gtNone && Area.right > Area.left && Area.bottom > Area.top;
    }
    bool OneColour() const { return To == clNone || Type == TFillGradientType::gtSolid; }
};

std::vector<GradientPart> GradientParts(const RECT& body, const FillLook& look) {
    if (!look.HasMirror()) return {{body, look.Color, look.ColorTo, look.GradientType}};
    const LONG middle = body.top + (body.bottom - body.top) / 2;
    return {
        {{body.left, body.top, body.right, middle}, look.Color, look.ColorTo, look.GradientType},
        {{body.left, middle, body.right, body.bottom}, look.ColorMirror, look.ColorMirrorTo, look.GradientMirrorType}};
}

// GDI paints an opaque gradient down or across a plain rectangle just as GDI+
// does, and on some systems many times faster; all else takes GDI+.
bool GdiPaintsTheGradients(const FillLook& look, const std::vector<GradientPart>& parts) {
    const bool plain = look.Opacity >= Opaque && look.SecondOpacity() >= Opaque && look.ShadowOffset <= 0 &&
                       (look.Rounding <= 0 || look.RoundingType == TFillRoundingType::rtNone);
    return plain && std::all_of(parts.begin(), parts.end(), [](const GradientPart& part) {
               return !part.Drawn() || part.OneColour() || part.Type == TFillGradientType::gtVertical ||
                      part.Type == TFillGradientType::gtHorizontal;
           });
}

TRIVERTEX Vertex(LONG x, LONG y, TColor color) {
    const COLORREF rgb = vcl::ColorToRGB(color);
    return {x,
            y,
            static_cast<COLOR16>(GetRValue(rgb) << 8),
            static_cast<COLOR16>(GetGValue(rgb) << 8),
            static_cast<COLOR16>(GetBValue(rgb) << 8),
            0};
}

void PaintWithGdi(HDC dc, const GradientPart& part) {
    if (!part.Drawn()) return;
    if (part.OneColour()) {
        FillRect(dc, &part.Area, vcl::SolidBrush(vcl::ColorToRGB(part.From)).Get());
        return;
    }
    TRIVERTEX corners[2] = {Vertex(part.Area.left, part.Area.top, part.From),
                            Vertex(part.Area.right, part.Area.bottom, part.To)};
    GRADIENT_RECT rect{0, 1};
    GdiGradientFill(dc, corners, 2, &rect, 1,
                    part.Type == TFillGradientType::gtHorizontal ? GRADIENT_FILL_RECT_H : GRADIENT_FILL_RECT_V);
}

Gdiplus::RectF RectOf(const RECT& r) {
    return {static_cast<float>(r.left), static_cast<float>(r.top), static_cast<float>(r.right - r.left),
            static_cast<float>(r.bottom - r.top)};
}

// Paints one gradient over its part of the shape: from `From` at the first
// opacity to `To` at the second, of its type, or `From` alone.
void PaintGradient(Gdiplus::Graphics& g, const Gdiplus::GraphicsPath& shape, const GradientPart& gradient, int opacity,
                   int secondOpacity) {
    if (!gradient.Drawn()) return;
    const Gdiplus::RectF part = RectOf(gradient.Area);
    const TColor from = gradient.From, to = gradient.To;
    const TFillGradientType type = gradient.Type;
    const Gdiplus::GraphicsState state = g.Save();
    g.SetClip(part, Gdiplus::CombineModeIntersect);
    const Gdiplus::Color first = Argb(from, opacity);
    if (gradient.OneColour()) {
        const Gdiplus::SolidBrush brush(first);
        g.FillPath(&brush, &shape);
    } else if (type == TFillGradientType::gtRadial) {
        const Gdiplus::Color second = Argb(to, secondOpacity);
        const Gdiplus::RectF ellipse = EllipseThroughCorners(part);
        // The corner pixels reach a little beyond the ellipse: they take its outer colour.
        g.SetClip(&shape, Gdiplus::CombineModeIntersect);
        Gdiplus::GraphicsPath beyond(Gdiplus::FillModeAlternate);
        beyond.AddRectangle(part);
        beyond.AddEllipse(ellipse);
        const Gdiplus::SolidBrush outer(second);
        g.FillPath(&outer, &beyond);
        g.FillEllipse(RadialBrush(ellipse, first, second).get(), ellipse);
    } else {
        g.FillPath(LinearBrush(part, first, Argb(to, secondOpacity), LinearMode(type)).get(), &shape);
    }
    g.Restore(state);
}

// A light that fades softly: from `strength` at the ellipse's centre to
// nothing at its edge as one less the square of the distance. GDI+ runs a
// radial gradient in a straight line from centre to edge (and some GDI+
// ignore blend factors), so the light is laid down in rings, each a straight
// run between the light's values at its inner and outer edge.
void PaintSoftLight(Gdiplus::Graphics& g, const Gdiplus::RectF& ellipse, TColor color, int strength) {
    constexpr int rings = 4;
    auto light = [](float distance) { return 1 - distance * distance; };
    auto alpha = [strength](float share) { return static_cast<int>(std::lround(strength * std::max(0.0f, share))); };
    const float centreX = ellipse.X + ellipse.Width / 2, centreY = ellipse.Y + ellipse.Height / 2;
    auto scaled = [&](float by) {
        return Gdiplus::RectF(centreX - ellipse.Width * by / 2, centreY - ellipse.Height * by / 2, ellipse.Width * by,
                              ellipse.Height * by);
    };
    // The rings' clips, made from the same ellipses, decide which ring paints
    // a pixel; an inner ring's gradient reaches a little beyond its clip, so
    // that it covers every pixel the clip lets through.
    const float overshoot = 4.0f / std::max(1.0f, std::min(ellipse.Width, ellipse.Height));
    for (int ring = 1; ring <= rings; ++ring) {
        const float inner = static_cast<float>(ring - 1) / rings, outer = static_cast<float>(ring) / rings;
        // The straight run through the values at both edges, carried on to the centre and beyond the outer edge.
        const float atCentre = (light(inner) * outer - light(outer) * inner) / (outer - inner);
        const float reach = ring < rings ? outer + overshoot : outer;
        const float atReach = atCentre + (light(outer) - atCentre) * reach / outer;
        const auto brush = RadialBrush(scaled(reach), Argb(color, alpha(atCentre)), Argb(color, alpha(atReach)));
        const Gdiplus::GraphicsState state = g.Save();
        Gdiplus::GraphicsPath within;
        within.AddEllipse(scaled(outer));
        g.SetClip(&within, Gdiplus::CombineModeIntersect);
        if (ring > 1) {
            Gdiplus::GraphicsPath hole;
            hole.AddEllipse(scaled(inner));
            g.SetClip(&hole, Gdiplus::CombineModeExclude);
        }
        g.FillEllipse(brush.get(), scaled(reach));
        g.Restore(state);
    }
}

void PaintGlow(Gdiplus::Graphics& g, const Gdiplus::GraphicsPath& shape, const Gdiplus::RectF& body,
               const FillLook& look) {
    const int strength = Scaled(look.GlowOpacity, look.Opacity);
    const bool gradient = look.Glow == TGlowMode::gmGradient || look.Glow == TGlowMode::gmRadialGradient;
    const bool radial = look.Glow == TGlowMode::gmRadial || look.Glow == TGlowMode::gmRadialGradient;
    const Gdiplus::RectF upper{body.X, body.Y, body.Width, body.Height / 2};
    if (gradient && look.GlowGradientColor != clNone && upper.Height > 0) {
        const Gdiplus::GraphicsState state = g.Save();
        g.SetClip(upper, Gdiplus::CombineModeIntersect);
        g.FillPath(LinearBrush(upper, Argb(look.GlowGradientColor, strength), Argb(look.GlowGradientColor, 0),
                               Gdiplus::LinearGradientModeVertical)
                       .get(),
                   &shape);
        g.Restore(state);
    }
    if (radial && look.GlowRadialColor != clNone) {
        // An ellipse as wide and as high as the body, centred on the middle of its bottom edge.
        const Gdiplus::GraphicsState state = g.Save();
        g.SetClip(&shape, Gdiplus::CombineModeIntersect);
        PaintSoftLight(g, {body.X, body.Y + body.Height / 2, body.Width, body.Height}, look.GlowRadialColor, strength);
        g.Restore(state);
    }
}

// The border is the ring between the shape and the shape made smaller by the
// border's width, filled like any other part, so it covers whole pixels
// along the inside of the shape at every width.
void PaintBorder(Gdiplus::Graphics& g, const Gdiplus::RectF& body, const FillLook& look, Corners corners) {
    const float width = static_cast<float>(look.BorderWidth);
    const float rounding = static_cast<float>(look.Rounding);
    Gdiplus::GraphicsPath ring(Gdiplus::FillModeAlternate);
    ring.AddPath(RoundedShape(body, rounding, corners).get(), FALSE);
    const Gdiplus::RectF inside = Inset(body, width);
    if (inside.Width > 0 && inside.Height > 0)
        ring.AddPath(RoundedShape(inside, std::max(0.0f, rounding - width), corners).get(), FALSE);
    const Gdiplus::SolidBrush brush(Argb(look.BorderColor, look.BorderOpacity));
    g.FillPath(&brush, &ring);
}

}  // namespace

void PaintFill(HDC dc, const RECT& area, const FillLook& look) {
    const int shadow = std::max(0, look.ShadowOffset);
    const RECT bodyArea{area.left, area.top, area.right - shadow, area.bottom - shadow};
    if (bodyArea.right <= bodyArea.left || bodyArea.bottom <= bodyArea.top) return;
    const std::vector<GradientPart> parts = GradientParts(bodyArea, look);
    const bool byGdi = GdiPaintsTheGradients(look, parts);
    if (byGdi)
        for (const GradientPart& part : parts) PaintWithGdi(dc, part);
    const bool glow = look.Glow != TGlowMode::gmNone;
    const bool border = look.BorderColor != clNone && look.BorderWidth > 0;
    if (byGdi && !glow && !border) return;

    Gdiplus::Graphics g(dc);
    // Whole pixels, as GDI draws them: pixel (x, y) covers x to x + 1, and no edge is smoothed.
    g.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
    g.SetSmoothingMode(Gdiplus::SmoothingModeNone);
    const Gdiplus::RectF body = RectOf(bodyArea);
    const Corners corners = RoundedCorners(look.RoundingType);
    const auto shape = RoundedShape(body, static_cast<float>(look.Rounding), corners);
    if (!byGdi) {
        if (shadow > 0 && look.ShadowColor != clNone) {
            Gdiplus::GraphicsPath shadowShape;
            shadowShape.AddPath(shape.get(), FALSE);
            Gdiplus::Matrix offset(1, 0, 0, 1, static_cast<float>(shadow), static_cast<float>(shadow));
            shadowShape.Transform(&offset);
            const Gdiplus::SolidBrush brush(Argb(look.ShadowColor, look.Opacity));
            g.FillPath(&brush, &shadowShape);
        }
        for (const GradientPart& part : parts) PaintGradient(g, *shape, part, look.Opacity, look.SecondOpacity());
    }
    if (glow) PaintGlow(g, *shape, body, look);
    if (border) PaintBorder(g, body, look, corners);
}

}  // namespace pack
