/*
 * Holds the runtime's state in one function-local static and drives the program's start and end.
 * StartRuntime joins the unit tables into one list and runs the initialisations in order, counting
 * in Initialized those that finished, so FinalizeUnits undoes exactly those, in reverse. Halt runs
 * the exit procedures newest first, then the finalizations, then ends the process;
 * LastChanceHandler reports an unhandled exception and ends through Halt(1).
 */
#include "Runtime.h"

#include <windows.h>

#include <exception>
#include <vector>

#include "ExceptionText.h"
#include "WideStrings.h"

namespace vcl {

namespace {

struct RuntimeState {
    std::vector<UnitInfo> Units;
    size_t Initialized = 0;  // units whose initialisation has run and whose finalization has not
    std::vector<std::function<void()>> ExitProcs;
    int ExitCode = 0;
    int ShowState = SW_SHOWDEFAULT;
    bool Halting = false;
};

RuntimeState& State() {
    static RuntimeState state;
    return state;
}

std::string ModuleFileName(HMODULE module) {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(module, path, MAX_PATH);
    std::wstring name(path);
    // With no backslash, find_last_of gives npos and npos + 1 wraps to 0, so the whole name is
    // kept.
    return Narrow(name.substr(name.find_last_of(L'\\') + 1));
}

// Reports an exception that nothing else handled, then ends the program with exit code 1.
[[noreturn]] void LastChanceHandler() {
    ExceptionInfo info = CurrentExceptionInfo();
    HMODULE module = nullptr;
    if (!info.Address ||
        !GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            static_cast<LPCWSTR>(info.Address), &module))
        module = GetModuleHandleW(nullptr);
    // The address becomes an offset into the module that holds it; with no address the offset is
    // 0.
    const void* offset = reinterpret_cast<const void*>(reinterpret_cast<uintptr_t>(info.Address) -
                                                       (info.Address ? reinterpret_cast<uintptr_t>(module) : 0));
    const std::wstring text = Widen(LastChanceText(info, ModuleFileName(module), offset));
    MessageBoxW(nullptr, text.c_str(), L"Application Error", MB_OK | MB_ICONERROR | MB_TASKMODAL);
    Halt(1);
}

void FinalizeUnits() {
    RuntimeState& s = State();
    while (s.Initialized > 0) {
        // The count drops before the call, so a finalization that raises is not run again by a
        // later call.
        const UnitInfo& unit = s.Units[--s.Initialized];
        if (unit.Finalization) unit.Finalization();
    }
}

}  // namespace

void StartRuntime(std::initializer_list<std::span<const UnitInfo>> tables) {
    std::set_terminate(LastChanceHandler);
    RuntimeState& s = State();
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    s.ShowState = (startup.dwFlags & STARTF_USESHOWWINDOW) ? startup.wShowWindow : SW_SHOWDEFAULT;
    for (std::span<const UnitInfo> table : tables) s.Units.insert(s.Units.end(), table.begin(), table.end());
    try {
        // Initialized grows only after an initialisation returns, so one that raises is not
        // finalised.
        for (; s.Initialized < s.Units.size(); ++s.Initialized)
            if (s.Units[s.Initialized].Initialization) s.Units[s.Initialized].Initialization();
    } catch (...) {
        FinalizeUnits();
        throw;
    }
}

void HandleUnhandledException() { LastChanceHandler(); }

void Halt() { Halt(State().ExitCode); }

void Halt(int exitCode) {
    RuntimeState& s = State();
    s.ExitCode = exitCode;
    // A Halt called from an exit procedure or a finalization only records its exit code and ends
    // the process at once, without running the remaining steps again.
    if (!s.Halting) {
        s.Halting = true;
        try {
            while (!s.ExitProcs.empty()) {
                std::function<void()> procedure = std::move(s.ExitProcs.back());
                s.ExitProcs.pop_back();
                procedure();
            }
            FinalizeUnits();
        } catch (...) {
            // The program is ending; an error while it tidies up must not keep it alive.
            s.ExitCode = 1;
        }
    }
    ExitProcess(static_cast<UINT>(s.ExitCode));
}

void AddExitProc(std::function<void()> procedure) { State().ExitProcs.push_back(std::move(procedure)); }

int ExitCode() { return State().ExitCode; }

int StartupShowState() { return State().ShowState; }

}  // namespace vcl
