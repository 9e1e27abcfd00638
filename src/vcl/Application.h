// The application object: the program's hidden application window, which
// carries the taskbar button, the main form, the message loop and the
// handling of exceptions that escape an event.
#pragma once

#include <windows.h>

#include <string>

#include "Form.h"

namespace vcl {

class TApplication : public classes::TComponent {
public:
    DECLARE_CLASS_INFO()
    // Loads "MAINICON", forms the title and creates the application window.
    explicit TApplication(TComponent* owner);
    ~TApplication() override;

    // Runs the start-up hook that a unit installed, if any.
    void Initialize();
    // Makes a form owned by the application; the first one becomes the main
    // form. The variable holds the form from before its construction and is
    // empty again when the construction fails.
    template <class T>
    void CreateForm(T*& reference);
    // Shows the main form and runs the message loop until the program is told to end.
    void Run();
    void Terminate();
    bool Terminated() const { return FTerminated; }
    // Handles one message, or waits for the next when there is none.
    void HandleMessage();
    void ProcessMessages();
    // Reports the exception being handled (call it in a catch block): an
    // EAbort silently, any other in an error box; then the program goes on.
    void HandleException(classes::TObject* sender);
    void ShowException(const std::string& message);

    void Minimize();
    void Restore();
    bool Minimized() const { return FHandle && IsIconic(FHandle); }
    // Shows the application window, and so the taskbar button, while one of
    // the program's forms that is not embedded in another window is visible;
    // hides it when none is.
    void UpdateVisible();

    const std::string& Title() const { return FTitle; }
    HWND Handle() const { return FHandle; }
    // "MAINICON", or the system's standard application icon when the program has none.
    HICON Icon() const;
    TCustomForm* MainForm() const { return FMainForm; }
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool value) { FShowHint = value; }
    bool ShowMainForm() const { return FShowMainForm; }
    bool MainFormOnTaskBar() const { return false; }

    // The hook that Initialize runs: a unit installs it while it is initialised.
    static void (*InitProc)();

private:
    bool ProcessMessage();
    bool IsDialogKeyMessage(const MSG& msg);
    void AddMainForm(TCustomForm* form);
    void DoneApplication();
    void WndProc(TMessage& message);
    static LRESULT CALLBACK WindowProcedure(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);

    HWND FHandle = nullptr;
    HICON FIcon = nullptr;
    std::string FTitle;
    TCustomForm* FMainForm = nullptr;
    bool FTerminated = false;
    bool FShowHint = false;
    bool FShowMainForm = true;
};

extern TApplication* Application;

// The application's title for an executable path: the file name, cut before
// its first full stop, with every character after the first in lower case.
std::wstring TitleFromModulePath(const std::wstring& path);

template <class T>
void TApplication::CreateForm(T*& reference) {
    classes::CreateComponent(this, reference);
    if (!FMainForm) AddMainForm(reference);
}

}  // namespace vcl
