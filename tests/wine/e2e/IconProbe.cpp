// The probe program: icon_probe WINDOW SUBJECT asks the window (a number) of
// another process about its icon (IconProbe.h) and ends with the answer as
// its exit code, NoAnswer when the window did not answer. It puts the hook
// from the library beside it into the window's thread, so it is built for
// each kind of code a program under test may be: a hook runs only in a
// process of its own kind.
#include <windows.h>

#include <cwchar>
#include <string>

#include "IconProbe.h"

namespace {

std::wstring HookLibraryPath() {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path);
    return folder.substr(0, folder.find_last_of(L'\\') + 1) + L"icon_probe_hook.dll";
}

iconprobe::Answer Ask(HWND window, WPARAM subject) {
    HMODULE hook = LoadLibraryW(HookLibraryPath().c_str());
    const auto procedure =
        hook ? reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(GetProcAddress(hook, "IconProbeHook"))) : nullptr;
    HHOOK installed = procedure
                          ? SetWindowsHookExW(WH_GETMESSAGE, procedure, hook, GetWindowThreadProcessId(window, nullptr))
                          : nullptr;
    iconprobe::Answer answer = iconprobe::NoAnswer;
    if (installed) {
        RemovePropW(window, iconprobe::Property);
        PostMessageW(window, RegisterWindowMessageW(iconprobe::Message), subject, 0);
        for (int waited = 0; waited < 5000 && !GetPropW(window, iconprobe::Property); waited += 20) Sleep(20);
        answer = static_cast<iconprobe::Answer>(reinterpret_cast<UINT_PTR>(GetPropW(window, iconprobe::Property)));
        UnhookWindowsHookEx(installed);
    }
    if (hook) FreeLibrary(hook);
    return answer;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 3) return static_cast<int>(iconprobe::NoAnswer);
    const auto window = reinterpret_cast<HWND>(static_cast<UINT_PTR>(std::wcstoull(argv[1], nullptr, 0)));
    const auto subject = static_cast<WPARAM>(std::wcstoul(argv[2], nullptr, 0));
    return static_cast<int>(Ask(window, subject));
}
