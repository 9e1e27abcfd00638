#include "ProgramWindows.h"

#include "WindowSearch.h"

namespace mainwindow {

HWND ShownWindowOfClass(const std::vector<HWND>& windows, const std::wstring& className) {
    for (HWND window : windows)
        if (IsWindowVisible(window) && testsupport::WindowClass(window) == className) return window;
    return nullptr;
}

bool WaitUntilIdle(HWND window) {
    // A sent message is answered only when the program reads its messages again.
    DWORD_PTR result = 0;
    return SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &result) != 0;
}

void PostClick(HWND window, POINT point) {
    PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    PostMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
}

}  // namespace mainwindow
