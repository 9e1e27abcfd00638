// The pack's style vocabulary: the component styles a styler pushes, the two
// pack-wide switches the push sets, and the interface through which a
// container passes style and drop-down requests on to the controls it holds.
#pragma once

#include <windows.h>

#include <functional>

#include "Colors.h"

namespace vcl {
class TWinControl;
}

// winuser.h makes ChangeMenu a macro for its own ChangeMenuW; it must not
// rename the interface's operation in some units and not in others.
#undef ChangeMenu

namespace pack {

// The order is the pack's: a style travels as its ordinal (tsOffice2010Blue is 13).
enum class TTMSStyle {
    tsOffice2003Blue,
    tsOffice2003Silver,
    tsOffice2003Olive,
    tsOffice2003Classic,
    tsOffice2007Luna,
    tsOffice2007Obsidian,
    tsWindowsXP,
    tsWhidbey,
    tsCustom,
    tsOffice2007Silver,
    tsWindowsVista,
    tsWindows7,
    tsTerminal,
    tsOffice2010Blue,
    tsOffice2010Silver,
    tsOffice2010Black
};

// Whether the Office 2010 look is in force, for every component of the pack at once.
bool Office2010Look();
void SetOffice2010Look(bool on);
// The scenic ribbon mode, likewise pack-wide; a pager switches it.
bool ScenicRibbon();
void SetScenicRibbon(bool on);

// Every implementer takes styles; the other operations serve only those
// that have a menu to recolour, a drop-down to place or hide, or shortcut
// hints to show, and do nothing elsewhere.
class IWinStyle {
public:
    virtual void ChangeStyle(bool AWin7, int AStyle) = 0;
    virtual void ChangeMenu(vcl::TColor /*AColor*/) {}
    virtual void UpdateMenu() {}
    virtual void HideMenu() {}
    virtual void ShowMenuShortCuts() {}
    virtual void HideMenuShortCuts() {}

protected:
    ~IWinStyle() = default;
};

// Does the action on each child control of the parent that follows styles, in child order.
void ForEachWinStyle(const vcl::TWinControl& parent, const std::function<void(IWinStyle&)>& action);

}  // namespace pack
