/*
 * Runs the program around a hidden application window. The constructor registers that window's
 * class and creates it. CreateForm's first form becomes the main form and gives the window
 * WS_EX_APPWINDOW. Run then shows the main form and loops on messages until ProcessMessage meets
 * WM_QUIT. WindowProcedure finds the object through the window's user data and hands messages to
 * WndProc, which handles close, session end, minimise and restore. An exception escaping a message
 * goes to HandleException, which reports it while the loop carries on.
 */
#include "Application.h"

#include <algorithm>

#include "ClassInfo.h"
#include "ExceptionText.h"
#include "Exceptions.h"
#include "Runtime.h"
#include "TaskWindows.h"
#include "WideStrings.h"

namespace vcl {

TApplication* Application = nullptr;
void (*TApplication::InitProc)() = nullptr;

namespace {

constexpr wchar_t ApplicationWindowClass[] = L"TApplication";

}  // namespace

// For C:\Apps\MyProg.Exe, taking the text after the last backslash gives MyProg.Exe. Cutting at
// the first full stop gives MyProg, and lowering all but the first character gives Myprog. With no
// backslash, npos + 1 wraps to 0 and the whole path is kept. With no full stop, the whole name is
// kept.
std::wstring TitleFromModulePath(const std::wstring& path) {
    std::wstring name = path.substr(path.find_last_of(L'\\') + 1);
    name = name.substr(0, name.find(L'.'));
    // CharNextW steps past the first character, which may take two wchar_ts, and CharLowerW lowers
    // the rest in place. An empty name is left untouched.
    if (!name.empty()) CharLowerW(CharNextW(name.data()));
    return name;
}

const classes::TClassInfo& TApplication::StaticClassInfo() {
    static const classes::TClassInfo info("TApplication", &TComponent::StaticClassInfo());
    return info;
}

TApplication::TApplication(TComponent* owner) : TComponent(owner) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    FIcon = LoadIconW(instance, L"MAINICON");
    // A longer path is cut to the 256-character buffer, and the last slot is forced to a
    // terminator so the string always ends.
    wchar_t path[256] = {};
    GetModuleFileNameW(nullptr, path, 256);
    path[255] = L'\0';
    const std::wstring title = TitleFromModulePath(path);
    FTitle = Narrow(title);

    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = WindowProcedure;
    wc.hInstance = instance;
    wc.hIcon = Icon();
    wc.lpszClassName = ApplicationWindowClass;
    RegisterClassExW(&wc);
    // A window of no size at the screen's centre: it is never seen, it only carries the taskbar button.
    FHandle = CreateWindowExW(WS_EX_TOOLWINDOW, ApplicationWindowClass, title.c_str(),
                              WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                              GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0, nullptr,
                              nullptr, instance, this);
    if (!FHandle) throw classes::EOutOfResources("Cannot create the application window");
    // WindowProcedure finds this object through the pointer stored here. Messages sent during
    // CreateWindowExW arrive before it is set, so they go straight to DefWindowProcW.
    SetWindowLongPtrW(FHandle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    HMENU menu = GetSystemMenu(FHandle, FALSE);
    // This leaves the system menu with restore, minimise and close but without maximise, size or
    // move.
    for (UINT command : {SC_MAXIMIZE, SC_SIZE, SC_MOVE}) DeleteMenu(menu, command, MF_BYCOMMAND);
    SendMessageW(FHandle, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(Icon()));
}

TApplication::~TApplication() {
    // Destroying and DestroyComponents come first, so owned forms are gone before the window is.
    Destroying();
    DestroyComponents();
    if (FHandle) {
        SendMessageW(FHandle, WM_SETICON, ICON_BIG, 0);
        // The pointer is cleared before DestroyWindow, so messages sent while the window is
        // destroyed no longer reach this object.
        SetWindowLongPtrW(FHandle, GWLP_USERDATA, 0);
        DestroyWindow(FHandle);
    }
    if (FIcon) DestroyIcon(FIcon);
}

HICON TApplication::Icon() const { return FIcon ? FIcon : LoadIconW(nullptr, IDI_APPLICATION); }

void TApplication::Initialize() {
    if (InitProc) InitProc();
}

void TApplication::AddMainForm(TCustomForm* form) {
    form->HandleNeeded();
    FMainForm = form;
    // Once a main form exists, WS_EX_APPWINDOW gives the hidden tool window its taskbar button.
    SetWindowLongW(FHandle, GWL_EXSTYLE, GetWindowLongW(FHandle, GWL_EXSTYLE) | WS_EX_APPWINDOW);
}

void TApplication::Run() {
    // DoneApplication is registered before the main-form check, so it is queued even when there is
    // no form to run.
    AddExitProc([this] { DoneApplication(); });
    if (!FMainForm) return;
    const int showState = StartupShowState();
    // Of the start-up show states, only maximised and minimised-without-activating change how the
    // main form first appears.
    const bool startMinimized = showState == SW_SHOWMINNOACTIVE;
    if (showState == SW_SHOWMAXIMIZED) FMainForm->SetWindowState(TWindowState::wsMaximized);
    if (FShowMainForm) {
        if (startMinimized) Minimize();
        FMainForm->SetVisible(true);
    }
    // The try sits inside the loop, so a failing message handler does not end it. Only
    // FTerminated, set when WM_QUIT is taken, does.
    while (!FTerminated) {
        try {
            HandleMessage();
        } catch (...) {
            HandleException(this);
        }
    }
}

void TApplication::DoneApplication() {
    if (FHandle) ShowOwnedPopups(FHandle, FALSE);
    FShowHint = false;
    Destroying();
    DestroyComponents();
}

// The loop ends later, not at once: FTerminated becomes true only when ProcessMessage takes the
// posted WM_QUIT from the queue.
void TApplication::Terminate() { PostQuitMessage(0); }

bool TApplication::ProcessMessage() {
    MSG msg;
    if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) return false;
    if (msg.message == WM_QUIT) {
        FTerminated = true;
        return true;
    }
    // A key taken as a dialog key is neither translated nor dispatched, so the control with the
    // focus never receives that Enter or Esc.
    if (!IsDialogKeyMessage(msg)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return true;
}

// Enter and Esc go to the form that has the keyboard focus, for its default and cancel buttons.
bool TApplication::IsDialogKeyMessage(const MSG& msg) {
    if (msg.message != WM_KEYDOWN || (msg.wParam != VK_RETURN && msg.wParam != VK_ESCAPE)) return false;
    // GA_ROOT climbs from the focused child to its top-level window, which is the one FindControl
    // can map to a form.
    auto* form = dynamic_cast<TCustomForm*>(TWinControl::FindControl(GetAncestor(msg.hwnd, GA_ROOT)));
    return form && form->DialogKey(msg.wParam);
}

void TApplication::HandleMessage() {
    // When no message is waiting, WaitMessage blocks until one arrives, so the loop does not spin.
    if (!ProcessMessage()) WaitMessage();
}

void TApplication::ProcessMessages() {
    while (ProcessMessage()) {
    }
}

void TApplication::HandleException(classes::TObject*) {
    // The window holding the mouse capture is told to cancel its mode before the error box
    // appears.
    if (HWND capture = GetCapture()) SendMessageW(capture, WM_CANCELMODE, 0, 0);
    try {
        // Rethrowing sorts the exception being handled by type. Called with no exception active,
        // it would end the program through std::terminate.
        throw;
    } catch (const classes::EAbort&) {
    } catch (...) {
        ShowException(CurrentExceptionInfo().Message);
    }
}

void TApplication::ShowException(const std::string& message) {
    HWND owner = GetActiveWindow();
    TaskWindows disabled(nullptr);
    MessageBoxW(owner ? owner : FHandle, Widen(ApplicationErrorText(message)).c_str(), Widen(FTitle).c_str(),
                MB_OK | MB_ICONSTOP);
}

// The program shrinks to its taskbar button. Windows hides the windows the
// application window owns when it is minimized, but not every system does
// so for overlapped windows; the main form is hidden here, and Restore shows it.
void TApplication::Minimize() {
    // A window that is already minimised is left as it is, so the main form is not hidden a second
    // time.
    if (IsIconic(FHandle)) return;
    ShowWindow(FHandle, SW_MINIMIZE);
    if (FMainForm && FMainForm->HandleAllocated()) ShowWindow(FMainForm->Handle(), SW_HIDE);
}

void TApplication::Restore() {
    if (!IsIconic(FHandle)) return;
    ShowWindow(FHandle, SW_RESTORE);
    // Only a main form still marked visible is shown again.
    if (FMainForm && FMainForm->Visible()) ShowWindow(FMainForm->Handle(), SW_SHOW);
}

void TApplication::UpdateVisible() {
    if (!FHandle) return;
    const bool formShown = std::ranges::any_of(
        TCustomForm::Forms(), [](const TCustomForm* form) { return form->Visible() && !form->Parent(); });
    // ShowWindow is called only when the wanted visibility differs from the window's current one.
    if (formShown != static_cast<bool>(IsWindowVisible(FHandle)))
        ShowWindow(FHandle, formShown ? SW_SHOWNOACTIVATE : SW_HIDE);
}

void TApplication::WndProc(TMessage& message) {
    switch (message.Msg) {
    case WM_CLOSE:
        if (FMainForm) FMainForm->Close();
        return;
    // A result of 1 agrees to let the session end.
    case WM_QUERYENDSESSION: message.Result = 1; return;
    case WM_ENDSESSION:
        // The session ends now: finish while the message is being handled.
        if (message.WParam) {
            Terminate();
            Halt();
        }
        return;
    case WM_SYSCOMMAND:
        // Windows uses the low four bits of a system command, so they are masked off before
        // comparing.
        switch (message.WParam & 0xFFF0) {
        case SC_MINIMIZE: return Minimize();
        case SC_RESTORE: return Restore();
        }
        break;
    }
    // Anything not returned above, including system commands other than minimise and restore, gets
    // the default handling.
    message.Result = DefWindowProcW(FHandle, message.Msg, message.WParam, message.LParam);
}

LRESULT CALLBACK TApplication::WindowProcedure(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    auto* application = reinterpret_cast<TApplication*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // This covers messages that arrive before the constructor stores the pointer and after the
    // destructor clears it.
    if (!application) return DefWindowProcW(window, msg, wParam, lParam);
    TMessage message{msg, wParam, lParam, 0};
    try {
        application->WndProc(message);
    } catch (...) {
        application->HandleException(application);
    }
    return message.Result;
}

}  // namespace vcl
