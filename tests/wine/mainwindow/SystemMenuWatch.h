// The window's system menu as the quick access toolbar's icon drops it: a
// modal menu on this thread, seen and cancelled from another thread.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

namespace mainwindow {

// Runs the action while another thread waits for each pop-up menu of this
// process, notes where it showed and cancels it by sending the menu's owner
// WM_CANCELMODE, which ends a menu's modal loop. Gives the places of the
// menus that came up.
std::vector<RECT> MenusCancelledDuring(HWND owner, const std::function<void()>& action);

}  // namespace mainwindow
