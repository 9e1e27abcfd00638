/*
 * Finds, reads and dismisses a process's message boxes. FindBox takes the first visible top-level
 * window of a message-box class. Read gathers its caption, text, button labels and icon from its
 * visible children. Dismiss posts a click, key or close command and waits for the box to go.
 * RunAndAnswer runs the action on the calling thread while a second thread waits for, reads and
 * dismisses the box, and it joins that thread before it returns or rethrows.
 */
#include "DialogProbe.h"

#include <algorithm>
#include <thread>

#include "WindowSearch.h"

namespace testsupport {

namespace {

bool IsMessageBoxClass(const std::wstring& name) { return name == L"TMessageForm" || name == L"#32770"; }

std::wstring WithoutAccelerator(std::wstring text) {
    // Removes the accelerator marks, so that a button shown as "&OK" compares equal to "OK".
    std::erase(text, L'&');
    return text;
}

MessageBoxView Read(HWND window) {
    MessageBoxView view;
    view.Window = window;
    view.ClassName = WindowClass(window);
    view.Caption = WindowText(window);
    GetWindowRect(window, &view.Bounds);
    for (HWND child : ChildWindows(window)) {
        if (!IsWindowVisible(child)) continue;
        const std::wstring kind = WindowClass(child);
        const LONG style = GetWindowLongW(child, GWL_STYLE);
        if (kind == L"Button" || kind == L"TButton") {
            view.Buttons.push_back(WithoutAccelerator(WindowText(child)));
        } else if ((style & SS_TYPEMASK) == SS_ICON) {
            if (HICON icon = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0))) {
                view.HasIcon = true;
                view.Icon = icon;
            }
        } else if ((kind == L"Static" || kind == L"TLabel") && view.Text.empty()) {
            view.Text = WindowText(child);
        }
    }
    return view;
}

std::optional<HWND> FindBox(DWORD processId) {
    for (HWND window : TopLevelWindows(processId))
        if (IsWindowVisible(window) && IsMessageBoxClass(WindowClass(window))) return window;
    return std::nullopt;
}

HWND FocusOf(HWND window) {
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    // Falls back to the box itself when its thread's GUI information or focus window cannot be
    // had.
    if (GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) && info.hwndFocus) return info.hwndFocus;
    return window;
}

}  // namespace

std::optional<MessageBoxView> WaitForMessageBox(DWORD processId, std::chrono::milliseconds timeout) {
    std::optional<HWND> box;
    // Assigns inside the predicate so that the window found on the successful poll is kept.
    if (!WaitUntil([&] { return (box = FindBox(processId)).has_value(); }, timeout)) return std::nullopt;
    // The box's contents are made with its window; give it the moment it needs to show them.
    WaitUntil([&] { return !Read(*box).Buttons.empty(); }, std::chrono::milliseconds(3000));
    return Read(*box);
}

const char* DismissalName(Dismissal how) {
    switch (how) {
    case Dismissal::ClickOk: return "click on OK";
    case Dismissal::Enter: return "Enter";
    case Dismissal::Escape: return "Esc";
    case Dismissal::CloseBox: return "close box";
    }
    return "?";
}

bool Dismiss(const MessageBoxView& box, Dismissal how) {
    switch (how) {
    case Dismissal::ClickOk:
        for (HWND child : ChildWindows(box.Window))
            if (WithoutAccelerator(WindowText(child)) == L"OK") PostMessageW(child, BM_CLICK, 0, 0);
        break;
    case Dismissal::Enter:
    case Dismissal::Escape: {
        const WPARAM key = how == Dismissal::Enter ? VK_RETURN : VK_ESCAPE;
        HWND target = FocusOf(box.Window);
        PostMessageW(target, WM_KEYDOWN, key, 1);
        // The lParam carries a repeat count of 1 with the previous-state and transition bits set,
        // as for a key release.
        PostMessageW(target, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001));
        break;
    }
    case Dismissal::CloseBox: PostMessageW(box.Window, WM_SYSCOMMAND, SC_CLOSE, 0); break;
    }
    // The box counts as gone once it is destroyed or merely hidden.
    return WaitUntil([&] { return !IsWindow(box.Window) || !IsWindowVisible(box.Window); });
}

std::optional<MessageBoxView> RunAndAnswer(const std::function<void()>& action, Dismissal how) {
    return RunAndAnswer(action, how, [](const MessageBoxView&) {});
}

std::optional<MessageBoxView> RunAndAnswer(const std::function<void()>& action, Dismissal how,
                                           const std::function<void(const MessageBoxView&)>& beforeDismissal) {
    std::optional<MessageBoxView> seen;
    const DWORD self = GetCurrentProcessId();
    // The watcher captures seen, how and beforeDismissal by reference, so it must be joined before
    // this call returns.
    std::thread watcher([&] {
        seen = WaitForMessageBox(self);
        if (!seen) return;
        beforeDismissal(*seen);
        Dismiss(*seen, how);
    });
    try {
        action();
    } catch (...) {
        // The watcher must end before the error goes on to the test.
        watcher.join();
        throw;
    }
    watcher.join();
    return seen;
}

}  // namespace testsupport
