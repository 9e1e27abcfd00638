// The framework's own message box: a dialog form with the message in a
// word-wrapped label and one "OK" button that is both default and cancel.
#pragma once

#include <string>

#include "Form.h"

namespace vcl {

class TLabel;
class TButton;

class TMessageForm : public TForm {
public:
    DECLARE_CLASS_INFO()
    // Lays the form out for the message; the caption is the application's title.
    TMessageForm(TComponent* owner, const std::string& message);

    TLabel* Message() const { return FMessage; }
    TButton* OkButton() const { return FOkButton; }

private:
    TLabel* FMessage;
    TButton* FOkButton;
};

}  // namespace vcl
