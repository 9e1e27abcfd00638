// Watches what the program's main window, made in this process as the
// program makes it, holds while it is used over and over: a thousand
// drop-downs of the "File" button (each shown, painted and hidden again),
// then a thousand clicks on the test button (each box answered). Printed
// every tenth of the way, so that a count that climbs shows: GDI objects,
// USER objects (as the system counts them; Wine keeps no count and says 0),
// the windows of the program, and private bytes. Figures only.
//
// Usage: dropdown_resources [ROUNDS]   (of each, default 1000)
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "Application.h"
#include "BenchMainWindow.h"
#include "BoxWatch.h"
#include "GdiObjects.h"
#include "Runtime.h"
#include "buttons/FrameWindow.h"

namespace {

BOOL CALLBACK CountWindow(HWND window, LPARAM param) {
    ++*reinterpret_cast<int*>(param);
    EnumChildWindows(window, CountWindow, param);
    return TRUE;
}

int ProgramWindows() {
    int count = 0;
    EnumThreadWindows(GetCurrentThreadId(), CountWindow, reinterpret_cast<LPARAM>(&count));
    return count;
}

// The memory committed to the process alone (Wine reports it as the page file's share only).
SIZE_T PrivateBytes() {
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return counters.PagefileUsage;
}

void Report(const char* phase, int done) {
    std::printf("%-14s %6d %8d %8lu %8d %12zu\n", phase, done, testsupport::GdiObjectCount(),
                GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS), ProgramWindows(), PrivateBytes() / 1024);
    std::fflush(stdout);
}

void Fail(const char* what, int round) {
    std::fprintf(stderr, "%s %d did not finish within 5 s\n", what, round);
    vcl::Halt(1);
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(10, std::atoi(argv[1])) : 1000;
    const int every = rounds / 10;
    TTMSForm3& form = bench::StartMainWindow();
    std::printf("%-14s %6s %8s %8s %8s %12s\n", "phase", "done", "GDI", "USER", "windows", "private KiB");
    Report("start", 0);

    pack::TAdvShapeButton& file = *form.AdvShapeButton1;
    auto shown = [&] { return file.FrameWindow() && file.FrameWindow()->Visible(); };
    auto press = [](HWND window) {
        PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 12));
        PostMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(20, 12));
    };
    for (int round = 1; round <= rounds; ++round) {
        press(file.Handle());
        if (!bench::HandleMessagesUntil([&] {
                RECT dirty;
                return shown() && !GetUpdateRect(file.FrameWindow()->Handle(), &dirty, FALSE);
            }))
            Fail("drop-down", round);
        press(file.Handle());
        if (!bench::HandleMessagesUntil([&] { return !shown(); })) Fail("hiding the drop-down", round);
        if (round % every == 0) Report("drop-downs", round);
    }

    // Each click brings the registry box up; another thread answers it.
    const HWND test = form.AdvGlowButton1->Handle();
    const int answered = testsupport::BoxesAnsweredDuring([&] {
        for (int round = 1; round <= rounds; ++round) {
            SendMessageW(test, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20));
            SendMessageW(test, WM_LBUTTONUP, 0, MAKELPARAM(20, 20));
            vcl::Application->ProcessMessages();
            if (round % every == 0) Report("test clicks", round);
        }
    });
    std::printf("(%d boxes answered)\n", answered);
    std::fflush(stdout);
    vcl::Halt(0);
}
