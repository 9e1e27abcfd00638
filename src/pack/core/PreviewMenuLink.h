// How the application button and a preview menu meet without knowing each
// other's class: the button shows the menu; the menu asks the button to draw
// itself over the menu's top edge and tells it when the menu hides.
#pragma once

#include <windows.h>

namespace pack {

class PreviewMenuButton {
public:
    // Draws the button into the menu's window with the button's top left corner at the point.
    virtual void PaintOnMenu(HDC dc, POINT at) = 0;
    virtual void MenuHidden() = 0;

protected:
    ~PreviewMenuButton() = default;
};

class PreviewMenuPopup {
public:
    // The button that the menu's two notifications go to from now on; one set before hears no more.
    virtual void SetMenuButton(PreviewMenuButton* button) = 0;
    virtual PreviewMenuButton* MenuButton() const = 0;
    // Shows the menu's window at the button, given by its place on the screen,
    // kept inside the work area of the monitor nearest to the button.
    virtual void PopupAt(const RECT& buttonOnScreen) = 0;
    // A style change, passed on to the menu's styler.
    virtual void ChangeStyle(bool AWin7, int AStyle) = 0;

protected:
    ~PreviewMenuPopup() = default;
};

}  // namespace pack
