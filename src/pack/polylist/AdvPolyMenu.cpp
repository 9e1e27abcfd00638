/*
 * Registers TAdvPolyMenu with a factory as a class derived from TAdvPolyList, and makes each new
 * instance a main menu, so ChangeStyle gives it the ribbon's style.
 */
#include "polylist/AdvPolyMenu.h"

#include "ClassInfo.h"

namespace pack {

const classes::TClassInfo& TAdvPolyMenu::StaticClassInfo() {
    static const classes::TClassInfo info("TAdvPolyMenu", &TAdvPolyList::StaticClassInfo(),
                                          classes::FactoryOf<TAdvPolyMenu>());
    return info;
}

TAdvPolyMenu::TAdvPolyMenu(TComponent* owner) : TAdvPolyList(owner) { SetIsMainMenu(true); }

}  // namespace pack
