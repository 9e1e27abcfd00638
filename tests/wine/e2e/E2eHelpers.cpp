#include "E2eHelpers.h"

#include <chrono>

#include "WindowSearch.h"

namespace e2e {

RegistryTestSetting::RegistryTestSetting(RegistryState state) {
    RegDeleteTreeW(HKEY_CURRENT_USER, RegistryTestKey);
    if (state == RegistryState::KeyAbsent) return;
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, RegistryTestKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) !=
        ERROR_SUCCESS)
        return;
    if (state == RegistryState::ValuePresent) {
        static constexpr wchar_t data[] = L"test";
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
    return found && IsWindowVisible(found) ? found : nullptr;
}

bool WaitUntilIdle(HWND window) {
    // A sent message is answered only when the program's thread reads its
    // messages again, after whatever it was doing has run to its end.
    DWORD_PTR result = 0;
    return SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &result) != 0;
}

std::optional<int> StandardIconShown(HWND box) {
    static constexpr wchar_t name[] = L"QuillmoorTestIconProbe";
    HMODULE hook = LoadLibraryW(testsupport::WindowsPathOfUnixPath(ICON_PROBE_HOOK_DLL).c_str());
    const auto procedure =
        hook ? reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(GetProcAddress(hook, "IconProbeHook"))) : nullptr;
    HHOOK installed =
        procedure ? SetWindowsHookExW(WH_GETMESSAGE, procedure, hook, GetWindowThreadProcessId(box, nullptr)) : nullptr;
    std::optional<int> answer;
    if (installed) {
        PostMessageW(box, RegisterWindowMessageW(name), 0, 0);
        if (testsupport::WaitUntil([&] { return GetPropW(box, name) != nullptr; }, std::chrono::milliseconds(5000)))
            answer = static_cast<int>(reinterpret_cast<INT_PTR>(GetPropW(box, name)));
        UnhookWindowsHookEx(installed);
    }
    if (hook) FreeLibrary(hook);
    return answer;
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
