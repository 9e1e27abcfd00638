/*
 * Carries out the shared end-to-end helpers: it picks the program file, holds the registry key in
 * a given state, finds and waits for a process's windows by class, asks a window about its icon
 * through a separate probe process, and ends a run by answering the box and closing the main
 * window. FinishRun builds on WaitForShownWindow, which builds on WindowOfClass.
 */
#include "E2eHelpers.h"

#include <string>

#include "WideStrings.h"
#include "WindowSearch.h"

namespace e2e {

std::wstring Quillmoor() {
    wchar_t path[MAX_PATH] = {};
    const DWORD length = GetEnvironmentVariableW(L"QUILLMOOR_EXE", path, MAX_PATH);
    // A length of 0 means the variable is unset; MAX_PATH or more means it did not fit. Both fall
    // back to the build's own path.
    if (length > 0 && length < MAX_PATH) return testsupport::WindowsPathOfUnixPath(vcl::Narrow({path, length}));
    return testsupport::WindowsPathOfUnixPath(QUILLMOOR_EXE);
}

RegistryTestSetting::RegistryTestSetting(RegistryState state) {
    // Deleting first makes the starting state exact, whatever an earlier run left behind.
    RegDeleteTreeW(HKEY_CURRENT_USER, RegistryTestKey);
    if (state == RegistryState::KeyAbsent) return;
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, RegistryTestKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) !=
        ERROR_SUCCESS)
        return;
    if (state == RegistryState::ValuePresent) {
        static constexpr wchar_t data[] = L"test";
        // sizeof data counts the terminating null, which REG_SZ data includes: 5 wide characters,
        // 10 bytes.
        RegSetValueExW(key, RegistryTestValue, 0, REG_SZ, reinterpret_cast<const BYTE*>(data), sizeof data);
    }
    RegCloseKey(key);
}

RegistryTestSetting::~RegistryTestSetting() { RegDeleteTreeW(HKEY_CURRENT_USER, RegistryTestKey); }

HWND WindowOfClass(DWORD processId, const std::wstring& className) {
    for (HWND window : testsupport::TopLevelWindows(processId))
        if (testsupport::WindowClass(window) == className) return window;
    return nullptr;
}

HWND WaitForShownWindow(DWORD processId, const std::wstring& className) {
    HWND found = nullptr;
    testsupport::WaitUntil([&] {
        found = WindowOfClass(processId, className);
        return found && IsWindowVisible(found);
    });
    // WaitUntil may give up, so this checks again; a window that was found but is still hidden
    // gives nullptr.
    return found && IsWindowVisible(found) ? found : nullptr;
}

bool WaitUntilIdle(HWND window) {
    // A sent message is answered only when the program's thread reads its
    // messages again, after whatever it was doing has run to its end.
    DWORD_PTR result = 0;
    return SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &result) != 0;
}

// The probe must be of the window's process's kind of code (IconProbe.cpp).
iconprobe::Answer IconShown(HWND window, iconprobe::Subject subject) {
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    BOOL is32Bit = FALSE;
    if (HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId)) {
        // If OpenProcess fails, is32Bit stays FALSE and the build's own probe is used.
        IsWow64Process(process, &is32Bit);
        CloseHandle(process);
    }
    const std::wstring arguments =
        std::to_wstring(reinterpret_cast<UINT_PTR>(window)) + L" " + std::to_wstring(static_cast<unsigned>(subject));
    testsupport::ProcessRunner probe(
        testsupport::WindowsPathOfUnixPath(is32Bit ? ICON_PROBE_32_BIT_EXE : ICON_PROBE_EXE), std::nullopt, arguments);
    // The probe's exit code is the answer.
    return probe.WaitForExit().value_or(iconprobe::NoAnswer);
}

RECT ClientRect(HWND window) {
    RECT r = {};
    GetClientRect(window, &r);
    return r;
}

RECT WindowRect(HWND window) {
    RECT r = {};
    GetWindowRect(window, &r);
    return r;
}

DWORD FinishRun(testsupport::ProcessRunner& program, const testsupport::MessageBoxView& box,
                const std::wstring& mainWindowClass) {
    if (!testsupport::Dismiss(box, testsupport::Dismissal::ClickOk)) return ~0u;
    HWND main = WaitForShownWindow(program.Id(), mainWindowClass);
    if (!main) return ~0u;
    PostMessageW(main, WM_CLOSE, 0, 0);
    return program.WaitForExit().value_or(~0u);
}

}  // namespace e2e
