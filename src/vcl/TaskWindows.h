// Disables every other visible window of the program while a modal window or
// box is up, and enables them again when it goes.
#pragma once

#include <windows.h>

#include <vector>

namespace vcl {

class TaskWindows {
public:
    // Disables the enabled, visible top-level windows of this thread, except `keep`.
    explicit TaskWindows(HWND keep);
    ~TaskWindows();
    TaskWindows(const TaskWindows&) = delete;
    TaskWindows& operator=(const TaskWindows&) = delete;

private:
    std::vector<HWND> FDisabled;
};

}  // namespace vcl
