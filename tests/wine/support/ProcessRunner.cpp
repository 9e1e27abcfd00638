/*
 * Starts a program with CreateProcessW and keeps only its process handle, so that a test can poll
 * it, wait for it or kill it. The destructor kills a program still running and closes the handle.
 * WindowsPathOfUnixPath turns a UTF-8 Unix path into the form it has on Wine's Z: drive.
 */
#include "ProcessRunner.h"

#include <algorithm>
#include <vector>

namespace testsupport {

std::wstring WindowsPathOfUnixPath(const std::string& unixPath) {
    // Unix file names are UTF-8 here, as Wine reads them.
    std::wstring path(unixPath.size(), L'\0');
    // UTF-8 never needs more UTF-16 units than bytes, so the byte count suffices; resizing trims
    // to the converted length. A failed conversion gives 0, and so only "Z:".
    path.resize(static_cast<size_t>(MultiByteToWideChar(CP_UTF8, 0, unixPath.data(), static_cast<int>(unixPath.size()),
                                                        path.data(), static_cast<int>(path.size()))));
    // For example, "/tmp/a" ends up as "Z:\tmp\a".
    std::replace(path.begin(), path.end(), L'/', L'\\');
    return L"Z:" + path;
}

ProcessRunner::ProcessRunner(const std::wstring& program, std::optional<WORD> showState,
                             const std::wstring& arguments) {
    // Quotes the program so that spaces in its path do not split it into arguments.
    std::wstring commandLine = L"\"" + program + L"\"";
    if (!arguments.empty()) commandLine += L" " + arguments;
    // CreateProcessW may write into the command line, so it gets a writable copy.
    std::vector<wchar_t> buffer(commandLine.begin(), commandLine.end());
    buffer.push_back(L'\0');
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    if (showState) {
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = *showState;
    }
    if (!CreateProcessW(program.c_str(), buffer.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &FProcess)) {
        FStartError = GetLastError();
        // Zeroed so that Started() reports false and the destructor does nothing.
        FProcess = {};
        return;
    }
    // Only the process handle is used, so the thread handle is closed at once.
    CloseHandle(FProcess.hThread);
    FProcess.hThread = nullptr;
}

ProcessRunner::~ProcessRunner() {
    if (!Started()) return;
    if (Running()) Kill();
    CloseHandle(FProcess.hProcess);
}

bool ProcessRunner::Running() const { return Started() && WaitForSingleObject(FProcess.hProcess, 0) == WAIT_TIMEOUT; }

std::optional<DWORD> ProcessRunner::WaitForExit(std::chrono::milliseconds timeout) {
    if (!Started()) return std::nullopt;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        // A deadline already passed gives 0, a last poll without waiting.
        const DWORD wait = static_cast<DWORD>(std::max<long long>(left.count(), 0));
        const DWORD result = MsgWaitForMultipleObjects(1, &FProcess.hProcess, FALSE, wait, QS_ALLINPUT);
        if (result == WAIT_OBJECT_0) break;
        // Anything but the process or a message (a timeout or a failure) means no exit code.
        if (result != WAIT_OBJECT_0 + 1) return std::nullopt;
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    }
    DWORD code = 0;
    if (!GetExitCodeProcess(FProcess.hProcess, &code)) return std::nullopt;
    return code;
}

void ProcessRunner::Kill() {
    if (!Running()) return;
    TerminateProcess(FProcess.hProcess, 255);
    // Waits up to 10 s for the process to be gone.
    WaitForSingleObject(FProcess.hProcess, 10000);
}

}  // namespace testsupport
