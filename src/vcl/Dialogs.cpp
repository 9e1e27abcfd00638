/*
 * Shows a plain message box, choosing between the system task dialog and the framework's
 * TMessageForm. The task dialog path looks up TaskDialogIndirect at run time and builds a
 * one-button configuration owned by the active window. A TaskWindows object spans the call, and
 * the dialog centres itself once it has been created. When UseTaskDialog answers no or the
 * function cannot be found, a TMessageForm owned by Application is shown modally and freed on
 * return.
 */
#include "Dialogs.h"

#include <windows.h>
#include <commctrl.h>
#include <versionhelpers.h>

#include <memory>

#include "Application.h"
#include "Exceptions.h"
#include "MessageForm.h"
#include "TaskWindows.h"
#include "Themes.h"
#include "WideStrings.h"

namespace vcl {

namespace {

using TaskDialogIndirectProc = HRESULT(WINAPI*)(const TASKDIALOGCONFIG*, int*, int*, BOOL*);

TaskDialogIndirectProc TaskDialogFunction() {
    // Looking the function up at run time lets the program start where comctl32 lacks it; nullptr
    // sends ShowMessage to the form.
    HMODULE comctl = LoadLibraryW(L"comctl32.dll");
    return comctl ? reinterpret_cast<TaskDialogIndirectProc>(
                        reinterpret_cast<void*>(GetProcAddress(comctl, "TaskDialogIndirect")))
                  : nullptr;
}

// Once the dialog exists, it moves to the centre of the work area of the monitor nearest its owner.
HRESULT CALLBACK CentreOnCreation(HWND dialog, UINT notification, WPARAM, LPARAM, LONG_PTR data) {
    if (notification != TDN_CREATED) return S_OK;
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    // The owner's handle comes through the callback data set up in ShowTaskDialog.
    GetMonitorInfoW(MonitorFromWindow(reinterpret_cast<HWND>(data), MONITOR_DEFAULTTONEAREST), &monitor);
    RECT r;
    GetWindowRect(dialog, &r);
    const RECT& work = monitor.rcWork;
    // For example, a work area from 0 to 1920 wide and a 400-pixel-wide dialog give a left edge of
    // 760.
    SetWindowPos(dialog, nullptr, work.left + (work.right - work.left - (r.right - r.left)) / 2,
                 work.top + (work.bottom - work.top - (r.bottom - r.top)) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return S_OK;
}

// The window of the active form, else the thread's active window, else the application's.
HWND DialogOwner() {
    if (HWND active = GetActiveWindow()) return active;
    return Application ? Application->Handle() : nullptr;
}

void ShowTaskDialog(TaskDialogIndirectProc taskDialog, const std::string& message) {
    const HWND owner = DialogOwner();
    const std::wstring title = Widen(Application ? Application->Title() : std::string());
    const std::wstring content = Widen(message);
    // Button id 1 is the only choice; its result is not read.
    const TASKDIALOG_BUTTON ok{1, L"OK"};
    TASKDIALOGCONFIG config = {};
    config.cbSize = sizeof config;
    config.hwndParent = owner;
    config.hInstance = GetModuleHandleW(nullptr);
    // This flag lets Esc and the close box dismiss the box even though it has no Cancel button.
    config.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION;
    config.pszWindowTitle = title.c_str();
    config.pszContent = content.c_str();
    config.cButtons = 1;
    config.pButtons = &ok;
    config.nDefaultButton = 1;
    config.pfCallback = CentreOnCreation;
    config.lpCallbackData = reinterpret_cast<LONG_PTR>(owner);
    // This object lives across the taskDialog call and ends with the function, including when that
    // throws.
    TaskWindows disabled(owner);
    if (FAILED(taskDialog(&config, nullptr, nullptr, nullptr)))
        throw classes::EOutOfResources("Cannot show the message box");
}

bool VisualStylesInForce() { return IsWindowsVistaOrGreater() && ThemesEnabled(); }

}  // namespace

bool (*UseTaskDialog)() = VisualStylesInForce;

void ShowMessage(const std::string& message) {
    // A yes from UseTaskDialog still falls through to the form when TaskDialogIndirect is not
    // found.
    if (UseTaskDialog())
        if (TaskDialogIndirectProc taskDialog = TaskDialogFunction()) return ShowTaskDialog(taskDialog, message);
    // The unique_ptr frees the form when ShowModal returns or throws.
    std::unique_ptr<TMessageForm> form(new TMessageForm(Application, message));
    form->ShowModal();
}

}  // namespace vcl
