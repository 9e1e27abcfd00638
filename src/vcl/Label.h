// A text on its parent's background, over the standard static control; it
// breaks its text into lines where it does not fit and at line breaks.
#pragma once

#include "WinControl.h"

namespace vcl {

class TLabel : public TWinControl {
public:
    DECLARE_CLASS_INFO()
    explicit TLabel(TComponent* owner);

protected:
    void CreateParams(TCreateParams& params) override;
};

}  // namespace vcl
