// The preview menu's window: a pop-up form at the application button, the
// button drawn over its top edge, kept inside the work area of the monitor
// nearest to the button. It hides when it loses the activation and on
// Escape, and its menu hears so.
#pragma once

#include "core/PopupForm.h"

namespace pack {

class TAdvPreviewMenu;

class TPreviewMenuWindow : public TPopupForm {
public:
    DECLARE_CLASS_INFO()
    explicit TPreviewMenuWindow(TAdvPreviewMenu& menu);

    void PopupAt(const RECT& buttonOnScreen);

protected:
    void Paint(HDC dc) override;
    void WndProc(vcl::TMessage& message) override;

private:
    void OnActivate(vcl::TMessage& message);

    TAdvPreviewMenu& FMenu;
    // Where the button lies over the window's top edge, in the window's client coordinates.
    POINT FButtonAt{};
};

}  // namespace pack
