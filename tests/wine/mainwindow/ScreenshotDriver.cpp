// Drives Quillmoor for scripts/screenshots.sh, one step per run, so the
// script can take a screenshot between steps:
//   start PROGRAM  starts the program (a Unix path), answers its first
//                  registry box with OK and returns once the main window is
//                  shown and painted; the program keeps running;
//   hover          puts the pointer on the test button and returns once the
//                  button has painted its hot look;
//   dropdown       presses the "File" button and returns once its drop-down
//                  is shown and painted;
//   close          closes the main window and waits for the program to end.
// Exits with 0 when the step worked, 1 when it did not, and says why.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "DialogProbe.h"
#include "ProcessRunner.h"
#include "ProgramWindows.h"
#include "WindowSearch.h"

namespace {

int Fail(const char* why) {
    std::fprintf(stderr, "screenshot_driver: %s\n", why);
    return 1;
}

HWND MainWindow() { return FindWindowW(mainwindow::MainWindowClass, nullptr); }

// The program has handled everything it was given and painted what it shows.
bool Settled(HWND window) {
    return testsupport::WaitUntil(
        [&] { return mainwindow::WaitUntilIdle(window) && !testsupport::AwaitsPaint(window); });
}

int Start(const char* unixPath) {
    const std::wstring program = testsupport::WindowsPathOfUnixPath(unixPath);
    std::wstring commandLine = L"\"" + program + L"\"";
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return Fail("the program does not start");
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    const auto box = testsupport::WaitForMessageBox(process.dwProcessId, std::chrono::milliseconds(30000));
    if (!box) return Fail("the program showed no registry box");
    if (!testsupport::Dismiss(*box, testsupport::Dismissal::ClickOk)) return Fail("the box stayed");
    HWND main = nullptr;
    if (!testsupport::WaitUntil([&] { return (main = MainWindow()) && IsWindowVisible(main); }))
        return Fail("no main window came up");
    return Settled(main) ? 0 : Fail("the main window did not settle");
}

// The pointer moves as the mouse moves it, so the window under it hears of it.
int Hover() {
    HWND main = MainWindow();
    HWND button = main ? mainwindow::ShownWindowOfClass(testsupport::ChildWindows(main), L"TAdvGlowButton") : nullptr;
    if (!button) return Fail("no test button found");
    RECT r;
    GetWindowRect(button, &r);
    const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
    INPUT move = {};
    move.type = INPUT_MOUSE;
    move.mi.dx = MulDiv(x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    move.mi.dy = MulDiv(y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    move.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    if (SendInput(1, &move, sizeof move) != 1) return Fail("the pointer cannot be moved");
    return Settled(main) ? 0 : Fail("the main window did not settle");
}

int DropDown() {
    HWND main = MainWindow();
    HWND button = main ? mainwindow::ShownWindowOfClass(testsupport::ChildWindows(main), L"TAdvShapeButton") : nullptr;
    if (!button) return Fail("no File button found");
    RECT r;
    GetClientRect(button, &r);
    mainwindow::PostClick(button, {r.right / 2, r.bottom / 2});
    HWND dropDown = nullptr;
    if (!testsupport::WaitUntil(
            [&] { return (dropDown = FindWindowW(L"TFrameWindow", nullptr)) && IsWindowVisible(dropDown); }))
        return Fail("no drop-down came up");
    return Settled(dropDown) ? 0 : Fail("the drop-down did not settle");
}

int Close() {
    HWND main = MainWindow();
    if (!main) return Fail("no main window found");
    DWORD processId = 0;
    GetWindowThreadProcessId(main, &processId);
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, processId);
    PostMessageW(main, WM_CLOSE, 0, 0);
    const bool ended = process && WaitForSingleObject(process, 15000) == WAIT_OBJECT_0;
    if (process) CloseHandle(process);
    return ended ? 0 : Fail("the program did not end");
}

}  // namespace

int main(int argc, char** argv) {
    const std::string step = argc > 1 ? argv[1] : "";
    if (step == "start" && argc == 3) return Start(argv[2]);
    if (step == "hover" && argc == 2) return Hover();
    if (step == "dropdown" && argc == 2) return DropDown();
    if (step == "close" && argc == 2) return Close();
    return Fail("usage: screenshot_driver start PROGRAM | hover | dropdown | close");
}
