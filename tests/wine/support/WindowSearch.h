// Finding the top-level windows of a process and reading what they show.
#pragma once

#include <windows.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace testsupport {

std::vector<HWND> TopLevelWindows(DWORD processId);
std::wstring WindowText(HWND window);
std::wstring WindowClass(HWND window);
std::vector<HWND> ChildWindows(HWND parent);
// A visible window of the process whose size is not zero (the application
// window has no size and is never seen).
std::vector<HWND> SeenWindows(DWORD processId);

// Whether the window or one of its visible children has yet to paint.
bool AwaitsPaint(HWND window);

// Polls the condition, pumping this thread's messages, until it holds or the time is up.
bool WaitUntil(const std::function<bool()>& condition,
               std::chrono::milliseconds timeout = std::chrono::milliseconds(10000));

}  // namespace testsupport
