// Times two programs from process start to their first message box on
// screen, run after run in turn, and prints each run, the medians and their
// ratio. The first program is the floor, the second the one measured.
//
// Usage: StartupTimer FLOOR.exe PROGRAM.exe [RUNS]   (RUNS of each, default 15)
#include <windows.h>
#include <timeapi.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include "Timing.h"

namespace {

constexpr DWORD TimeLimitMs = 30000;  // a program that shows nothing by then is broken, not slow

struct Search {
    DWORD ProcessId;
    std::vector<HWND> Found;
};

BOOL CALLBACK CollectShown(HWND window, LPARAM param) {
    auto* search = reinterpret_cast<Search*>(param);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    RECT r;
    if (owner == search->ProcessId && IsWindowVisible(window) && GetWindowRect(window, &r) && r.right > r.left &&
        r.bottom > r.top)
        search->Found.push_back(window);
    return TRUE;
}

// The process's visible top-level windows of some size (its application window has none).
std::vector<HWND> ShownWindows(DWORD processId) {
    Search search{processId, {}};
    EnumWindows(CollectShown, reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

// The framework's own dialog form, or a task dialog or system message box.
bool IsMessageBox(HWND window) {
    wchar_t name[32] = {};
    GetClassNameW(window, name, 32);
    return wcscmp(name, L"TMessageForm") == 0 || wcscmp(name, L"#32770") == 0;
}

// Starts the program, returns the milliseconds until its message box shows,
// then answers the box, closes whatever window follows and waits for the
// program to end. Returns a negative number when it goes wrong.
double TimeToMessageBox(const std::wstring& exe) {
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    std::wstring commandLine = L"\"" + exe + L"\"";
    LARGE_INTEGER started, shown;
    QueryPerformanceCounter(&started);
    if (!CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
        std::fwprintf(stderr, L"cannot start %ls (error %lu)\n", exe.c_str(), GetLastError());
        return -1;
    }
    CloseHandle(process.hThread);
    const DWORD deadline = GetTickCount() + TimeLimitMs;
    HWND box = nullptr;
    while (!box) {
        for (HWND window : ShownWindows(process.dwProcessId))
            if (IsMessageBox(window)) box = window;
        if (box) break;
        if (WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0 || GetTickCount() > deadline) break;
        Sleep(1);
    }
    QueryPerformanceCounter(&shown);
    if (!box) std::fwprintf(stderr, L"%ls showed no message box\n", exe.c_str());
    // Closing the box lets the program go on to its main window; closing
    // that ends it. A program that will not end is stopped.
    while (WaitForSingleObject(process.hProcess, 20) == WAIT_TIMEOUT) {
        if (GetTickCount() > deadline + TimeLimitMs) {
            std::fwprintf(stderr, L"%ls did not end when its windows were closed\n", exe.c_str());
            TerminateProcess(process.hProcess, 1);
            WaitForSingleObject(process.hProcess, INFINITE);
            box = nullptr;
            break;
        }
        for (HWND window : ShownWindows(process.dwProcessId)) PostMessageW(window, WM_CLOSE, 0, 0);
    }
    CloseHandle(process.hProcess);
    return box ? bench::Milliseconds(started, shown) : -1;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 3 || argc > 4 || (argc == 4 && _wtoi(argv[3]) < 1)) {
        std::fwprintf(stderr, L"usage: StartupTimer FLOOR.exe PROGRAM.exe [RUNS]\n");
        return 2;
    }
    const std::wstring floor = argv[1], program = argv[2];
    const int runs = argc == 4 ? _wtoi(argv[3]) : 15;
    // Short sleeps while polling need the finer timer on Windows; Wine has it anyway.
    timeBeginPeriod(1);
    std::vector<double> floorTimes, programTimes;
    std::wprintf(L"Process start to first message box, in ms (%d runs each, in turn)\n", runs);
    std::wprintf(L"%5ls %10ls %10ls\n", L"run", L"floor", L"program");
    for (int run = 1; run <= runs; ++run) {
        const double f = TimeToMessageBox(floor);
        const double p = TimeToMessageBox(program);
        if (f < 0 || p < 0) return 1;
        floorTimes.push_back(f);
        programTimes.push_back(p);
        std::wprintf(L"%5d %10.1f %10.1f\n", run, f, p);
    }
    timeEndPeriod(1);
    const double floorMedian = bench::Median(floorTimes), programMedian = bench::Median(programTimes);
    std::wprintf(L"%5ls %10.1f %10.1f\n", L"median", floorMedian, programMedian);
    std::wprintf(L"program / floor: %.2f\n", programMedian / floorMedian);
    return 0;
}
