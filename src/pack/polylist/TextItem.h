// An item with a caption, and below it an optional description, each in a
// box inside the item kept free by its margins. The caption is drawn in the
// font of the item's state, placed in its box as CaptionLocation says.
#pragma once

#include <memory>
#include <string>

#include "polylist/CustomItem.h"
#include "polylist/ItemMargins.h"

namespace pack {

enum class TTextLocation {
    tlTopLeft,
    tlTopCenter,
    tlTopRight,
    tlCenterLeft,
    tlCenterCenter,
    tlCenterRight,
    tlBottomLeft,
    tlBottomCenter,
    tlBottomRight
};

class TTextItem : public TCustomItem {
public:
    DECLARE_CLASS_INFO()
    explicit TTextItem(TComponent* owner);

    const std::string& Caption() const { return FCaption; }
    TItemMargins* CaptionMargin() const { return FCaptionMargin.get(); }
    TTextLocation CaptionLocation() const { return FCaptionLocation; }
    // The caption's font size in points; -1 keeps the size of the state's font.
    int CaptionSize() const { return FCaptionSize; }
    bool WordWrap() const { return FWordWrap; }
    bool Ellipsis() const { return FEllipsis; }
    const std::string& Description() const { return FDescription; }
    TItemMargins* DescriptionMargin() const { return FDescriptionMargin.get(); }

    // The box the caption stands in, for the item where its list has put it.
    RECT CaptionBox() const { return CaptionBox(Bounds()); }

protected:
    // The part of the item's area that text may take: all of it here.
    virtual RECT TextArea(const RECT& area) const { return area; }
    RECT CaptionBox(const RECT& area) const { return FCaptionMargin->Inside(TextArea(area)); }
    // The caption, the description under it, and the status badge.
    void DrawContent(HDC dc, const RECT& area, const TItemAppearance& appearance) const override;

private:
    std::string FCaption;
    std::unique_ptr<TItemMargins> FCaptionMargin;
    TTextLocation FCaptionLocation = TTextLocation::tlCenterLeft;
    int FCaptionSize = -1;
    bool FWordWrap = true;
    bool FEllipsis = false;
    std::string FDescription;
    std::unique_ptr<TItemMargins> FDescriptionMargin;
};

}  // namespace pack
