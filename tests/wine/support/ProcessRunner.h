// Starting another program as a separate process, the way a shell would, and
// waiting for it to end.
#pragma once

#include <windows.h>

#include <chrono>
#include <optional>
#include <string>

namespace testsupport {

// The Windows name under Wine of a file of the Unix file system: "Z:" and the
// path with backslashes.
std::wstring WindowsPathOfUnixPath(const std::string& unixPath);

class ProcessRunner {
public:
    // Starts the program with the arguments; a show state is handed to it in
    // its start-up information (STARTF_USESHOWWINDOW), as a shortcut would.
    explicit ProcessRunner(const std::wstring& program, std::optional<WORD> showState = std::nullopt,
                           const std::wstring& arguments = {});
    // A program still running then (a test that failed half-way) is ended, so
    // that it cannot disturb the tests that follow.
    ~ProcessRunner();
    ProcessRunner(const ProcessRunner&) = delete;
    ProcessRunner& operator=(const ProcessRunner&) = delete;

    bool Started() const { return FProcess.hProcess != nullptr; }
    // The error of CreateProcessW when the program could not be started.
    DWORD StartError() const { return FStartError; }
    DWORD Id() const { return FProcess.dwProcessId; }
    HANDLE Handle() const { return FProcess.hProcess; }
    bool Running() const;

    // Waits for the program to end, handling this thread's messages meanwhile
    // (a program that broadcasts a message must not wait on the test), and
    // gives its exit code; nothing when it is still running after the timeout.
    std::optional<DWORD> WaitForExit(std::chrono::milliseconds timeout = std::chrono::milliseconds(15000));

    // Ends the program at once and waits until it is gone.
    void Kill();

private:
    PROCESS_INFORMATION FProcess = {};
    DWORD FStartError = 0;
};

}  // namespace testsupport
