// A push button over the standard Windows button. A default button answers
// Enter and a cancel button Esc; a button with a modal result closes its
// modal form with that result.
#pragma once

#include "Form.h"
#include "WinControl.h"

namespace vcl {

class TButton : public TWinControl {
public:
    DECLARE_CLASS_INFO()
    explicit TButton(TComponent* owner);

    bool Default() const { return FDefault; }
    void SetDefault(bool value) { FDefault = value; }
    bool Cancel() const { return FCancel; }
    void SetCancel(bool value) { FCancel = value; }
    TModalResult ModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult value) { FModalResult = value; }

    void Click() override;
    bool DialogKey(WPARAM key) override;

protected:
    void CreateParams(TCreateParams& params) override;
    void WndProc(TMessage& message) override;

private:
    bool FDefault = false;
    bool FCancel = false;
    TModalResult FModalResult = mrNone;
};

}  // namespace vcl
