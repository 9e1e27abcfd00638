// Room kept free on the four sides of an area: around a list's items, or
// around an item's caption or description.
#pragma once

#include <windows.h>

#include "NotifyPersistent.h"

namespace pack {

class TItemMargins : public classes::TNotifyPersistent {
public:
    DECLARE_CLASS_INFO()
    explicit TItemMargins(int all = 0) : FLeft(all), FTop(all), FRight(all), FBottom(all) {}

    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    int Right() const { return FRight; }
    int Bottom() const { return FBottom; }
    // The area without the margins.
    RECT Inside(const RECT& area) const {
        return {area.left + FLeft, area.top + FTop, area.right - FRight, area.bottom - FBottom};
    }

private:
    int FLeft, FTop, FRight, FBottom;
};

}  // namespace pack
