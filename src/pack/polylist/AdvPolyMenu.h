// The poly list that serves as the application button's menu: a main menu,
// which takes the ribbon's style when the button passes it on.
#pragma once

#include "polylist/AdvPolyList.h"

namespace pack {

class TAdvPolyMenu : public TAdvPolyList {
public:
    DECLARE_CLASS_INFO()
    explicit TAdvPolyMenu(TComponent* owner);
};

}  // namespace pack
