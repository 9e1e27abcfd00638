/*
 * Gives the badge a stored appearance (a red fill and a white font by default) and stored
 * settings, and places and paints the badge. BadgeRect measures the caption in the badge's font,
 * pads it, and anchors the result to the caption's end or to the item's top right corner before
 * applying the offsets. Draw takes that rectangle, fills it, then centres the caption inside it.
 */
#include "polylist/ItemStatus.h"

#include <algorithm>

#include "ClassInfo.h"
#include "GdiDraw.h"
#include "Properties.h"
#include "ValueField.h"
#include "graphics/FillPainter.h"

namespace pack {

namespace {

// Names under which Position is stored.
constexpr classes::EnumName<TStatusPosition> PositionNames[] = {
    {"spItemText", TStatusPosition::spItemText},
    {"spItemRectangle", TStatusPosition::spItemRectangle},
};

// Room between the badge's text and its edges.
constexpr int BadgePadding = 3;

}  // namespace

const classes::TClassInfo& TStatusAppearance::StaticClassInfo() {
    using namespace classes;
    static const TClassInfo info = [] {
        TClassInfo c("TStatusAppearance", &TAppearanceSet::StaticClassInfo());
        c.Add(ObjectProperty("Fill", &TStatusAppearance::Fill));
        c.Add(ObjectProperty("Font", &TStatusAppearance::Font));
        return c;
    }();
    return info;
}

TStatusAppearance::TStatusAppearance() : FFill(std::make_unique<TGDIPFill>()), FFont(std::make_unique<vcl::TFont>()) {
    // Defaults that a stored form may overwrite.
    FFill->SetLook(SolidFill(vcl::clRed));
    FFont->SetColor(vcl::clWhite);
    Watch(*FFill);
    Watch(*FFont);
}

const classes::TClassInfo& TItemStatus::StaticClassInfo() {
    using namespace classes;
    using S = TItemStatus;
    static const TClassInfo info = [] {
        TClassInfo c("TItemStatus", &TNotifyPersistent::StaticClassInfo());
        c.Add(StringField("Caption", &S::FCaption));
        c.Add(StringField("Hint", &S::FHint));
        c.Add(IntegerField("OffsetLeft", &S::FOffsetLeft));
        c.Add(IntegerField("OffsetTop", &S::FOffsetTop));
        c.Add(EnumField("Position", &S::FPosition, PositionNames));
        c.Add(BooleanField("Visible", &S::FVisible));
        c.Add(ObjectProperty("Appearance", &S::Appearance));
        return c;
    }();
    return info;
}

// The appearance is registered with Watch, so its parts reach the status's notices.
TItemStatus::TItemStatus() : FAppearance(std::make_unique<TStatusAppearance>()) { Watch(*FAppearance); }

RECT TItemStatus::BadgeRect(HDC dc, POINT captionEnd, const RECT& item) const {
    const RECT text = vcl::MeasureText(dc, {0, 0, 0, 0}, FCaption, *FAppearance->Font(), DT_SINGLELINE);
    // Text 14 high gives a badge 17 high; text 8 wide would give 14, so the width becomes 17 and
    // the badge is round, while text 30 wide gives a width of 36.
    const LONG height = text.bottom - text.top + BadgePadding;
    // A short text makes a round badge rather than a narrow one.
    const LONG width = std::max(height, text.right + 2 * BadgePadding);
    // For spItemRectangle the badge's right edge meets the item's right edge and its top meets the
    // item's top.
    const POINT at = FPosition == TStatusPosition::spItemText ? captionEnd : POINT{item.right - width, item.top};
    const LONG left = at.x + FOffsetLeft, top = at.y + FOffsetTop;
    return {left, top, left + width, top + height};
}

void TItemStatus::Draw(HDC dc, POINT captionEnd, const RECT& item) const {
    const RECT badge = BadgeRect(dc, captionEnd, item);
    // The fill goes first, so the text stays visible on top of it.
    PaintFill(dc, badge, FAppearance->Fill()->Look());
    const vcl::TFont& font = *FAppearance->Font();
    vcl::DrawTextIn(dc, badge, FCaption, font, font.Color(), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

}  // namespace pack
