// The settings of one of a poly list's scroll bars: whether it shows, the
// extent it scrolls over and the part of it in view (the thumb). The list
// decides them itself as it lays its items out; stored values hold only
// until then.
#pragma once

#include "NotifyPersistent.h"

namespace pack {

class TItemsScrollBar : public classes::TNotifyPersistent {
public:
    DECLARE_CLASS_INFO()
    TItemsScrollBar() = default;

    bool Visible() const { return FVisible; }
    int Range() const { return FRange; }
    int ThumbSize() const { return FThumbSize; }
    // Shows the bar over the range with the thumb, or hides it (keeping range and thumb).
    void Set(bool visible, int range, int thumbSize);
    void Hide() { Set(false, FRange, FThumbSize); }

private:
    bool FVisible = true;
    int FRange = 0;
    int FThumbSize = 0;
};

}  // namespace pack
