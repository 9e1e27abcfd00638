// A hook that the tests place in the process of a message box to learn which
// of the system's standard icons the box shows. An icon handle means nothing
// in another process, and the screen of this Wine desktop may be covered by
// another prefix's desktop, so the comparison runs in the box's own process:
// asked with the registered message IconProbeMessage, the hook compares the
// box's icon with the standard icons as that process loads them and leaves the
// answer as the box's window property IconProbeProperty.
#include <windows.h>

#include <initializer_list>

namespace {

// The names and answers that E2eHelpers.cpp uses on the test's side.
constexpr wchar_t IconProbeMessage[] = L"QuillmoorTestIconProbe";
constexpr wchar_t IconProbeProperty[] = L"QuillmoorTestIconProbe";
// The answers besides the resource number of a standard icon: e2e::IconNotStandard and e2e::IconNone.
constexpr INT_PTR OtherIcon = 1;
constexpr INT_PTR NoIcon = 2;

BOOL CALLBACK FindIconControl(HWND child, LPARAM param) {
    if (IsWindowVisible(child) && (GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
        *reinterpret_cast<HWND*>(param) = child;
        return FALSE;
    }
    return TRUE;
}

INT_PTR IconShown(HWND box) {
    HWND control = nullptr;
    EnumChildWindows(box, FindIconControl, reinterpret_cast<LPARAM>(&control));
    const HICON shown = control ? reinterpret_cast<HICON>(SendMessageW(control, STM_GETICON, 0, 0)) : nullptr;
    if (!shown) return NoIcon;
    for (LPCWSTR standard : {IDI_HAND, IDI_QUESTION, IDI_EXCLAMATION, IDI_ASTERISK, IDI_APPLICATION, IDI_WINLOGO})
        if (LoadIconW(nullptr, standard) == shown) return reinterpret_cast<INT_PTR>(standard);
    return OtherIcon;
}

}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK IconProbeHook(int code, WPARAM wParam, LPARAM lParam) {
    static const UINT probe = RegisterWindowMessageW(IconProbeMessage);
    const auto* msg = reinterpret_cast<const MSG*>(lParam);
    if (code == HC_ACTION && wParam == PM_REMOVE && msg->message == probe && msg->hwnd)
        SetPropW(msg->hwnd, IconProbeProperty, reinterpret_cast<HANDLE>(IconShown(msg->hwnd)));
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
