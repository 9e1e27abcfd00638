/*
 * Runs an action while a watcher notes the screen rectangle of each shown pop-up menu of this
 * process and cancels it through its owner, so a menu's modal loop in the action can end.
 */
#include "SystemMenuWatch.h"

#include "ProgramWindows.h"
#include "WhileWatching.h"
#include "WindowSearch.h"

namespace mainwindow {

std::vector<RECT> MenusCancelledDuring(HWND owner, const std::function<void()>& action) {
    std::vector<RECT> menus;
    testsupport::RunWhileWatching(action, [&] {
        HWND menu = ShownWindowOfClass(testsupport::TopLevelWindows(GetCurrentProcessId()), PopupMenuClass);
        if (!menu) return;
        RECT place;
        GetWindowRect(menu, &place);
        menus.push_back(place);
        PostMessageW(owner, WM_CANCELMODE, 0, 0);
        // Waiting for that menu to go keeps the watcher's next look from noting the same menu
        // twice.
        testsupport::WaitUntil([&] { return !IsWindow(menu) || !IsWindowVisible(menu); });
    });
    return menus;
}

}  // namespace mainwindow
