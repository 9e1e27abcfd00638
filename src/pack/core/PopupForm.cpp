/*
 * Gives the pack's pop-up forms their style and hides them on a typed Escape.
 */
#include "core/PopupForm.h"

#include "ClassInfo.h"

namespace pack {

const classes::TClassInfo& TPopupForm::StaticClassInfo() {
    static const classes::TClassInfo info("TPopupForm", &TCustomForm::StaticClassInfo());
    return info;
}

TPopupForm::TPopupForm(TComponent* owner) : TCustomForm(owner) {
    SetBorderStyle(vcl::TFormBorderStyle::bsNone);
    SetBorderIcons({});
    SetFormStyle(vcl::TFormStyle::fsStayOnTop);
}

void TPopupForm::WndProc(vcl::TMessage& message) {
    // Once Hide runs, the Escape character never reaches the base handler.
    if (message.Msg == WM_CHAR && message.WParam == VK_ESCAPE) return Hide();
    TCustomForm::WndProc(message);
}

}  // namespace pack
