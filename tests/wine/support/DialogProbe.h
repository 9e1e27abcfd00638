// Reading and dismissing the program's message boxes the way a user would:
// the framework's dialog form, a task dialog or a system message box alike.
#pragma once

#include <windows.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

struct MessageBoxView {
    HWND Window = nullptr;
    std::wstring ClassName;  // "TMessageForm", or "#32770" for a task dialog or system box
    std::wstring Caption;
    std::wstring Text;  // the message as the box shows it
    std::vector<std::wstring> Buttons;
    bool HasIcon = false;
    RECT Bounds = {};
    HICON Icon = nullptr;  // the icon shown, to tell a stop icon from another
};

// Waits for a visible message box of the process and reads it.
std::optional<MessageBoxView> WaitForMessageBox(DWORD processId,
                                                std::chrono::milliseconds timeout = std::chrono::milliseconds(15000));

enum class Dismissal { ClickOk, Enter, Escape, CloseBox };
const char* DismissalName(Dismissal how);

// Dismisses the box as a user would, and waits until it is gone.
bool Dismiss(const MessageBoxView& box, Dismissal how);

// Runs the action on this thread while another thread waits for the message
// box it shows, reads it and dismisses it. Returns what the box showed, or
// nothing when no box came up.
std::optional<MessageBoxView> RunAndAnswer(const std::function<void()>& action, Dismissal how = Dismissal::ClickOk);
// The same, calling beforeDismissal on the watching thread once the box has
// been read and just before it is dismissed: a test can note that moment.
std::optional<MessageBoxView> RunAndAnswer(const std::function<void()>& action, Dismissal how,
                                           const std::function<void(const MessageBoxView&)>& beforeDismissal);

}  // namespace testsupport
