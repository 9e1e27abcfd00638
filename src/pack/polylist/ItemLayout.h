// How a poly list places its items: the visible ones in list order, in rows
// of Columns items from the top left corner inside the margins, spaced
// apart; widths taken from the list's width when the list sizes its items.
// The vertical scroll bar shows while the items reach lower than the list.
#pragma once

#include <windows.h>

#include <span>

namespace pack {

class TCustomItem;
class TItemMargins;

struct ItemLayoutSettings {
    const TItemMargins& Margins;
    int VerticalSpacing;
    int HorizontalSpacing;
    int Columns;
    // The items' widths come from the list's width; otherwise they keep their own.
    bool SizesWidths;
    // The list's fill keeps this much room right of the items for its shadow.
    int ShadowOffset;
};

struct ItemLayout {
    // The lowest item's bottom and the bottom margin: how far down the items reach.
    int Reach;
    bool VerticalBar;
};

// Places the items for a list of the size, whose vertical scroll bar is `scrollBarWidth` wide.
ItemLayout PlaceItems(std::span<TCustomItem* const> items, const ItemLayoutSettings& settings, SIZE list,
                      int scrollBarWidth);

}  // namespace pack
