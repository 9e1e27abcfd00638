/*
 * Draws an image-and-text item with triangular notches cut into the edges named by WedgePositions.
 * Notches computes one triangle per chosen edge, and TextArea narrows the text for the left and
 * right notches only. Draw clips the ordinary drawing to the item's rectangle with the triangles
 * removed, then strokes each notch's two inner edges with the border colour and width of the
 * state's fill.
 */
#include "polylist/WedgeItem.h"

#include "ClassInfo.h"
#include "GdiHandles.h"
#include "GdiPlusHeaders.h"
#include "Properties.h"
#include "ValueField.h"
#include "graphics/GdiPlusColor.h"
#include "polylist/ItemAppearance.h"

namespace pack {

namespace {

constexpr classes::EnumName<TWedgePosition> PositionNames[] = {
    {"wpLeft", TWedgePosition::wpLeft},
    {"wpTop", TWedgePosition::wpTop},
    {"wpRight", TWedgePosition::wpRight},
    {"wpBottom", TWedgePosition::wpBottom},
};

// A fixed order, so notches always come left, top, right, bottom, whatever order the set holds
// them in.
constexpr TWedgePosition AllPositions[] = {TWedgePosition::wpLeft, TWedgePosition::wpTop, TWedgePosition::wpRight,
                                           TWedgePosition::wpBottom};

// One pixel from the notch's edge towards the item's inside, where its edge lines run.
POINT Inward(POINT p, TWedgePosition position) {
    switch (position) {
    case TWedgePosition::wpLeft: return {p.x + 1, p.y};
    case TWedgePosition::wpTop: return {p.x, p.y + 1};
    case TWedgePosition::wpRight: return {p.x - 1, p.y};
    case TWedgePosition::wpBottom: return {p.x, p.y - 1};
    }
    // Reached only for a value outside the four positions, which is then left unmoved.
    return p;
}

}  // namespace

const classes::TClassInfo& TWedgeItem::StaticClassInfo() {
    using namespace classes;
    using W = TWedgeItem;
    static const TClassInfo info = [] {
        TClassInfo c("TWedgeItem", &TImageTextItem::StaticClassInfo(), FactoryOf<TWedgeItem>());
        c.Add(SetField("WedgeStates", &W::FWedgeStates, ItemStateNames));
        c.Add(SetField("WedgePositions", &W::FWedgePositions, PositionNames));
        c.Add(IntegerField("WedgeSize", &W::FWedgeSize));
        return c;
    }();
    return info;
}

TWedgeItem::TWedgeItem(TComponent* owner) : TImageTextItem(owner) {}

// Each notch's tip lies the depth inside its edge's middle. The item is
// clipped one pixel wider and higher than its area, so the bases of the
// notches on the right and at the bottom lie on that outer line.
std::vector<TWedgeItem::Notch> TWedgeItem::Notches(const RECT& area) const {
    // Area {0, 0, 100, 40} with size 8 gives right 101, bottom 41, middleY 20 and middleX 50. The
    // left notch is (0,12), (8,20), (0,28) and the right one is (101,12), (93,20), (101,28).
    const LONG size = FWedgeSize, left = area.left, top = area.top, right = area.right + 1, bottom = area.bottom + 1;
    const LONG middleY = top + (area.bottom - top) / 2, middleX = left + (area.right - left) / 2;
    std::vector<Notch> notches;
    for (TWedgePosition position : AllPositions) {
        // Positions not in the set produce no notch.
        if (!FWedgePositions.Contains(position)) continue;
        switch (position) {
        case TWedgePosition::wpLeft:
            notches.push_back({position, {{left, middleY - size}, {left + size, middleY}, {left, middleY + size}}});
            break;
        case TWedgePosition::wpTop:
            notches.push_back({position, {{middleX - size, top}, {middleX, top + size}, {middleX + size, top}}});
            break;
        case TWedgePosition::wpRight:
            notches.push_back({position, {{right, middleY - size}, {right - size, middleY}, {right, middleY + size}}});
            break;
        case TWedgePosition::wpBottom:
            notches.push_back(
                {position, {{middleX - size, bottom}, {middleX, bottom - size}, {middleX + size, bottom}}});
            break;
        }
    }
    return notches;
}

RECT TWedgeItem::TextArea(const RECT& area) const {
    RECT text = TImageTextItem::TextArea(area);
    // Without wedges the text keeps the picture item's area.
    if (!ShowsWedge()) return text;
    // Top and bottom notches cut into the middle of their edges, so they leave the text's width
    // alone.
    if (FWedgePositions.Contains(TWedgePosition::wpLeft)) text.left += FWedgeSize;
    if (FWedgePositions.Contains(TWedgePosition::wpRight)) text.right -= FWedgeSize;
    return text;
}

void TWedgeItem::Draw(HDC dc, const RECT& area, bool focused) const {
    // Without wedges the item draws as a plain image-and-text item, with no clipping and no edge
    // lines.
    if (!ShowsWedge()) return TImageTextItem::Draw(dc, area, focused);
    const std::vector<Notch> notches = Notches(area);
    // A GDI rectangle region leaves out its right and bottom edges, so one pixel is added on each
    // to cover the whole area.
    vcl::OwnedRegion shape(CreateRectRgn(area.left, area.top, area.right + 1, area.bottom + 1));
    for (const Notch& notch : notches) {
        vcl::OwnedRegion cut(CreatePolygonRgn(notch.Corners, 3, WINDING));
        // Each triangle is subtracted from the shape, leaving notches where nothing is painted.
        CombineRgn(shape.Get(), shape.Get(), cut.Get(), RGN_DIFF);
    }
    {
        // The block bounds the ClippedTo object, so it ends before the edge lines are drawn.
        vcl::ClippedTo clipped(dc, shape.Get());
        TImageTextItem::Draw(dc, area, focused);
    }
    const TItemAppearance* appearance = Appearance();
    // An item without an appearance has no border to stroke.
    if (!appearance) return;
    const FillLook& look = appearance->StateFill(State(), Enabled()).Look();
    // clNone means the state's fill draws no border, so the notches get no edge lines either.
    if (look.BorderColor == vcl::clNone) return;
    Gdiplus::Pen pen(Argb(look.BorderColor, look.BorderOpacity), static_cast<Gdiplus::REAL>(look.BorderWidth));
    Gdiplus::Graphics graphics(dc);
    for (const Notch& notch : notches) {
        Gdiplus::Point edge[3];
        for (int i = 0; i < 3; ++i) {
            // Each corner moves one pixel inward: the left notch (0,12), (8,20), (0,28) becomes
            // (1,12), (9,20), (1,28).
            const POINT p = Inward(notch.Corners[i], notch.Position);
            edge[i] = Gdiplus::Point(static_cast<INT>(p.x), static_cast<INT>(p.y));
        }
        // Three points make two segments, the notch's sides; its open base is not drawn.
        graphics.DrawLines(&pen, edge, 3);
    }
}

}  // namespace pack
