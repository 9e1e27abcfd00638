/*
 * Wraps the Windows BUTTON class. CreateParams picks the plain or default push style, and a
 * BN_CLICKED notice reflected back as CN_COMMAND becomes Click. DialogKey lets a form route Enter
 * to the default button and Esc to the cancel button. Click hands any modal result to the parent
 * form before the base click runs.
 */
#include "Button.h"

#include "ClassInfo.h"
#include "FrameworkMessages.h"
#include "Properties.h"

namespace vcl {

const classes::TClassInfo& TButton::StaticClassInfo() {
    using namespace classes;
    static const TClassInfo info = [] {
        TClassInfo c("TButton", &TWinControl::StaticClassInfo(), FactoryOf<TButton>());
        c.Add(BooleanProperty("Default", &TButton::SetDefault));
        c.Add(BooleanProperty("Cancel", &TButton::SetCancel));
        c.Add(IntegerProperty("ModalResult", &TButton::SetModalResult));
        return c;
    }();
    return info;
}

TButton::TButton(TComponent* owner) : TWinControl(owner) {
    SetBounds(0, 0, 75, 25);
    SetTabStop(true);
}

void TButton::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    params.BaseClass = L"BUTTON";
    // The style is read only when the window is created. Calling SetDefault alone does not restyle
    // a button whose window already exists.
    params.Style |= FDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
}

void TButton::Click() {
    if (FModalResult != mrNone)
        if (TCustomForm* form = GetParentForm(this)) form->SetModalResult(FModalResult);
    TWinControl::Click();
}

bool TButton::DialogKey(WPARAM key) {
    // Returning false for any other key, or for a button that is neither default nor cancel, lets
    // the form go on to other buttons.
    if ((key == VK_RETURN && FDefault) || (key == VK_ESCAPE && FCancel)) {
        Click();
        return true;
    }
    return false;
}

void TButton::WndProc(TMessage& message) {
    if (message.Msg == CN_COMMAND && HIWORD(message.WParam) == BN_CLICKED) return Click();
    TWinControl::WndProc(message);
}

}  // namespace vcl
