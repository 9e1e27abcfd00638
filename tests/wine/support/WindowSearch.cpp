/*
 * Lists windows through EnumWindows and EnumChildWindows callbacks that append to a vector passed
 * in the LPARAM, reads a window's text and class, and narrows a process's top-level windows to the
 * visible ones with a non-empty rectangle. WaitUntil polls a condition while dispatching this
 * thread's messages, so windows owned by this thread keep getting theirs during the wait.
 */
#include "WindowSearch.h"

#include <thread>

namespace testsupport {

namespace {

// Passed through the LPARAM so that one callback gets both the process to match and the vector to
// fill.
struct Search {
    DWORD ProcessId;
    std::vector<HWND>* Found;
};

BOOL CALLBACK CollectOfProcess(HWND window, LPARAM param) {
    auto* search = reinterpret_cast<Search*>(param);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == search->ProcessId) search->Found->push_back(window);
    return TRUE;
}

BOOL CALLBACK CollectChild(HWND window, LPARAM param) {
    reinterpret_cast<std::vector<HWND>*>(param)->push_back(window);
    return TRUE;
}

}  // namespace

std::vector<HWND> TopLevelWindows(DWORD processId) {
    std::vector<HWND> found;
    Search search{processId, &found};
    EnumWindows(CollectOfProcess, reinterpret_cast<LPARAM>(&search));
    return found;
}

std::wstring WindowText(HWND window) {
    // Room for the reported length plus the terminator; the string is then cut to the count
    // GetWindowTextW actually copied, which may be shorter.
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::wstring WindowClass(HWND window) {
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    return name;
}

std::vector<HWND> ChildWindows(HWND parent) {
    std::vector<HWND> children;
    EnumChildWindows(parent, CollectChild, reinterpret_cast<LPARAM>(&children));
    return children;
}

std::vector<HWND> SeenWindows(DWORD processId) {
    std::vector<HWND> seen;
    for (HWND window : TopLevelWindows(processId)) {
        RECT r;
        if (IsWindowVisible(window) && GetWindowRect(window, &r) && r.right > r.left && r.bottom > r.top)
            seen.push_back(window);
    }
    return seen;
}

bool AwaitsPaint(HWND window) {
    // FALSE leaves the update region untouched; a null rectangle only asks whether one exists.
    if (GetUpdateRect(window, nullptr, FALSE)) return true;
    for (HWND child : ChildWindows(window))
        if (IsWindowVisible(child) && GetUpdateRect(child, nullptr, FALSE)) return true;
    return false;
}

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        // Checked only after the condition fails, so even a zero timeout gives the condition one
        // try.
        if (std::chrono::steady_clock::now() > deadline) return false;
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

}  // namespace testsupport
