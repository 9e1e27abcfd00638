// Finding and driving Quillmoor's windows from outside the window's own
// code: what the tests of the running program, the system menu's watcher and
// the screenshot driver share.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace mainwindow {

inline constexpr wchar_t MainWindowClass[] = L"TTMSForm3";
// The window class of pop-up menus, the system menu among them.
inline constexpr wchar_t PopupMenuClass[] = L"#32768";

// The first visible window of that window class among the windows, or null.
HWND ShownWindowOfClass(const std::vector<HWND>& windows, const std::wstring& className);

// Returns once the program has handled all it was given and reads its
// messages again; false when it does not answer.
bool WaitUntilIdle(HWND window);

// A press and release of the left button at the point (in the window's client
// area), posted as the mouse's own messages are, so they carry the time.
void PostClick(HWND window, POINT point);

}  // namespace mainwindow
