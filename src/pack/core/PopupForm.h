// The pack's pop-up forms (the application button's drop-down, the preview
// menu's window): no caption, border or system menu, above the other
// windows, and hidden by the Escape key typed in them, on the form itself or
// passed on to it by one of its controls. The framework's forms always paint
// through a buffer, never scroll, have no inner border or 3D edge, and are not
// moved onto a monitor of their own, as such a window wants.
#pragma once

#include "Form.h"

namespace pack {

class TPopupForm : public vcl::TCustomForm {
public:
    DECLARE_CLASS_INFO()
    explicit TPopupForm(TComponent* owner);

protected:
    void WndProc(vcl::TMessage& message) override;
};

}  // namespace pack
