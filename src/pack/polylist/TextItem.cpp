/*
 * Maps each caption location to a horizontal alignment and a vertical placement, registers the
 * item's stored properties, and draws its texts. The constructor gives both margins 3 pixels on
 * every side and forwards their changes to the item's Changed. DrawContent picks the state's font
 * and sizes a copy of it if CaptionSize asks, then lays the caption out in the margined box inside
 * TextArea. The description goes below the caption's rectangle, and the badge is placed at the
 * caption's top right.
 */
#include "polylist/TextItem.h"

#include "ClassInfo.h"
#include "GdiDraw.h"
#include "Properties.h"
#include "ValueField.h"
#include "polylist/ItemAppearance.h"

namespace pack {

namespace {

// Names under which CaptionLocation is stored.
constexpr classes::EnumName<TTextLocation> LocationNames[] = {
    {"tlTopLeft", TTextLocation::tlTopLeft},           {"tlTopCenter", TTextLocation::tlTopCenter},
    {"tlTopRight", TTextLocation::tlTopRight},         {"tlCenterLeft", TTextLocation::tlCenterLeft},
    {"tlCenterCenter", TTextLocation::tlCenterCenter}, {"tlCenterRight", TTextLocation::tlCenterRight},
    {"tlBottomLeft", TTextLocation::tlBottomLeft},     {"tlBottomCenter", TTextLocation::tlBottomCenter},
    {"tlBottomRight", TTextLocation::tlBottomRight},
};

// The location's column as DrawText's alignment, and its row as the text block's place in the box.
UINT Alignment(TTextLocation location) {
    constexpr UINT columns[] = {DT_LEFT, DT_CENTER, DT_RIGHT};
    // Relies on TTextLocation running in rows of three: tlCenterRight is 5, so the column is 5 % 3
    // = 2, DT_RIGHT, and the row is 5 / 3 = 1, Middle.
    return columns[static_cast<int>(location) % 3];
}

vcl::TextPlacement Placement(TTextLocation location) {
    constexpr vcl::TextPlacement rows[] = {vcl::TextPlacement::Top, vcl::TextPlacement::Middle,
                                           vcl::TextPlacement::Bottom};
    return rows[static_cast<int>(location) / 3];
}

// Room the margins of a new item keep around its texts.
constexpr int DefaultTextMargin = 3;

}  // namespace

const classes::TClassInfo& TTextItem::StaticClassInfo() {
    using namespace classes;
    using T = TTextItem;
    static const TClassInfo info = [] {
        TClassInfo c("TTextItem", &TCustomItem::StaticClassInfo(), FactoryOf<TTextItem>());
        c.Add(StringField("Caption", &T::FCaption));
        c.Add(ObjectProperty("CaptionMargin", &T::CaptionMargin));
        c.Add(EnumField("CaptionLocation", &T::FCaptionLocation, LocationNames));
        c.Add(IntegerField("CaptionSize", &T::FCaptionSize));
        c.Add(BooleanField("WordWrap", &T::FWordWrap));
        c.Add(BooleanField("Ellipsis", &T::FEllipsis));
        c.Add(StringField("Description", &T::FDescription));
        c.Add(ObjectProperty("DescriptionMargin", &T::DescriptionMargin));
        return c;
    }();
    return info;
}

// Both margins start at DefaultTextMargin on all four sides, each owned by the item.
TTextItem::TTextItem(TComponent* owner)
    : TCustomItem(owner),
      FCaptionMargin(std::make_unique<TItemMargins>(DefaultTextMargin)),
      FDescriptionMargin(std::make_unique<TItemMargins>(DefaultTextMargin)) {
    FCaptionMargin->OnChange = [this] { Changed(); };
    FDescriptionMargin->OnChange = [this] { Changed(); };
}

void TTextItem::DrawContent(HDC dc, const RECT& area, const TItemAppearance& appearance) const {
    // A disabled item draws with the disabled font, whatever its state.
    const vcl::TFont& stateFont = appearance.StateFont(State(), Enabled());
    vcl::TFont sized;
    // Any size of 0 or below, the default -1 included, uses the state's font as it is, and no copy
    // is made.
    if (FCaptionSize > 0) {
        sized.Assign(stateFont);
        sized.SetSize(FCaptionSize);
    }
    const vcl::TFont& font = FCaptionSize > 0 ? sized : stateFont;
    // Word wrap and single line exclude each other; the ellipsis can be added to either.
    const UINT wrapping = (FWordWrap ? DT_WORDBREAK : DT_SINGLELINE) | (FEllipsis ? DT_END_ELLIPSIS : 0);
    // Where the text goes depends on the picture, which is looked up by name: once per drawing.
    const RECT text = TextArea(area);
    const RECT box = FCaptionMargin->Inside(text);
    // The returned rectangle is where the caption went; its bottom starts the description and its
    // top right corner anchors the badge.
    const RECT caption = vcl::DrawTextBlock(dc, box, FCaption, font, font.Color(),
                                            Alignment(FCaptionLocation) | wrapping, Placement(FCaptionLocation));
    if (!FDescription.empty()) {
        // The description keeps the caption box's left and right, so both margins apply to it, and
        // it is drawn in the unsized state font.
        const RECT below = FDescriptionMargin->Inside({box.left, caption.bottom, box.right, text.bottom});
        vcl::DrawTextBlock(dc, below, FDescription, stateFont, stateFont.Color(), DT_LEFT | wrapping,
                           vcl::TextPlacement::Top);
    }
    // The badge is given the whole item area, so spItemRectangle anchors to the item rather than
    // to the text area.
    if (Status()->Visible()) Status()->Draw(dc, {caption.right, caption.top}, area);
}

}  // namespace pack
