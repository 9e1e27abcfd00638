#include "polylist/ItemLayout.h"

#include <algorithm>

#include "polylist/CustomItem.h"
#include "polylist/ItemMargins.h"

namespace pack {

ItemLayout PlaceItems(std::span<TCustomItem* const> items, const ItemLayoutSettings& settings, SIZE list,
                      int scrollBarWidth) {
    const TItemMargins& margins = settings.Margins;
    const int columns = std::max(1, settings.Columns);
    // Places the items for the room beside the bar or without it, and answers how far down they reach.
    auto place = [&](bool bar) {
        const int room =
            list.cx - margins.Left() - margins.Right() - (bar ? scrollBarWidth : 0) - settings.ShadowOffset - 1;
        const int sizedWidth = (room - (columns - 1) * settings.HorizontalSpacing) / columns;
        int left = margins.Left(), top = margins.Top(), bottom = top, column = 0;
        for (TCustomItem* item : items) {
            if (!item->Visible()) continue;
            const int width = settings.SizesWidths ? sizedWidth : item->Width();
            item->Place(left, top, width);
            bottom = std::max(bottom, top + item->Height());
            left += width + settings.HorizontalSpacing;
            if (++column == columns) {
                column = 0;
                left = margins.Left();
                top = bottom + settings.VerticalSpacing;
            }
        }
        return bottom + margins.Bottom();
    };
    // Heights do not depend on the bar, so neither does the reach.
    const int reach = place(false);
    const bool bar = reach > list.cy;
    if (bar) place(true);
    return {reach, bar};
}

}  // namespace pack
