// A client of the ribbon styler that takes the styler's component style:
// the pager, which receives it when it joins the styler and whenever the
// styler's style changes, and passes it on to the controls it holds.
#pragma once

#include "core/WinStyle.h"

namespace pack {

class ComponentStyleClient {
public:
    virtual void ApplyComponentStyle(TTMSStyle style) = 0;

protected:
    ~ComponentStyleClient() = default;
};

}  // namespace pack
