// What a ribbon styler knows of the components linked to it: pagers receive
// the styler's component style when they register, and everyone linked
// hears when the styler's colours change. Clients are components and learn
// of the styler's destruction through free notification.
#pragma once

#include "core/WinStyle.h"

namespace pack {

class ToolBarStylerClient {
public:
    // The styler's appearance values changed; draw with the new ones.
    virtual void StylerChanged() = 0;
    // The styler pushes its component style: only pagers act on it.
    virtual void ApplyComponentStyle(TTMSStyle) {}

protected:
    ~ToolBarStylerClient() = default;
};

}  // namespace pack
