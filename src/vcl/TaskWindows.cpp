/*
 * Disables the thread's other windows in the constructor, remembering each one, and enables them
 * again in the destructor; only windows it disabled itself are touched, so those already disabled
 * stay disabled.
 */
#include "TaskWindows.h"

namespace vcl {

namespace {

struct Collector {
    HWND Keep;
    std::vector<HWND>* Disabled;
};

BOOL CALLBACK DisableOne(HWND window, LPARAM param) {
    auto* c = reinterpret_cast<Collector*>(param);
    if (window != c->Keep && IsWindowVisible(window) && IsWindowEnabled(window)) {
        c->Disabled->push_back(window);
        EnableWindow(window, FALSE);
    }
    return TRUE;
}

}  // namespace

TaskWindows::TaskWindows(HWND keep) {
    Collector collector{keep, &FDisabled};
    EnumThreadWindows(GetCurrentThreadId(), DisableOne, reinterpret_cast<LPARAM>(&collector));
}

TaskWindows::~TaskWindows() {
    for (HWND window : FDisabled)
        if (IsWindow(window)) EnableWindow(window, TRUE);
}

}  // namespace vcl
