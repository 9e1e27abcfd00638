/*
 * Registers the bar's three values for storing, and Set applies all three together.
 */
#include "polylist/ItemsScrollBar.h"

#include "ClassInfo.h"
#include "ValueField.h"

namespace pack {

const classes::TClassInfo& TItemsScrollBar::StaticClassInfo() {
    using S = TItemsScrollBar;
    static const classes::TClassInfo info = [] {
        classes::TClassInfo c("TItemsScrollBar", &TNotifyPersistent::StaticClassInfo());
        c.Add(BooleanField("Visible", &S::FVisible));
        c.Add(IntegerField("Range", &S::FRange));
        c.Add(IntegerField("ThumbSize", &S::FThumbSize));
        return c;
    }();
    return info;
}

void TItemsScrollBar::Set(bool visible, int range, int thumbSize) {
    // Nothing happens and no notice is raised unless at least one of the three values differs.
    if (visible == FVisible && range == FRange && thumbSize == FThumbSize) return;
    FVisible = visible;
    FRange = range;
    FThumbSize = thumbSize;
    Changed();
}

}  // namespace pack
