// What a styler's client offers it: the components that draw with a
// styler's values (ribbon pagers and groups, status bars, preview menus)
// hear through this when the values change.
#pragma once

namespace pack {

class IStylerClient {
public:
    // The styler's values changed: show the new ones.
    virtual void StylerChanged() = 0;

protected:
    ~IStylerClient() = default;
};

}  // namespace pack
