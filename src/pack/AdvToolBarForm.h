// The ribbon form: the form that a ribbon pager turns into a ribbon window.
#pragma once

#include "Form.h"

namespace pack {

class TAdvToolBarForm : public vcl::TForm {
public:
    DECLARE_CLASS_INFO()
    using TForm::TForm;
};

}  // namespace pack
