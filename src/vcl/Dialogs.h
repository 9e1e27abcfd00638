// The framework's simple message box: the application's title as caption, the
// message, no icon, one "OK" button; modal to every window of the program.
#pragma once

#include <string>

namespace vcl {

// Shows the message and returns when the user has dismissed the box: as a
// task dialog when visual styles are in force, otherwise as the framework's
// own dialog form.
void ShowMessage(const std::string& message);

// Whether ShowMessage presents the task dialog: Windows 6.0 or later with
// visual styles in force. Tests put their own answer in place to exercise
// either presentation.
extern bool (*UseTaskDialog)();

}  // namespace vcl
