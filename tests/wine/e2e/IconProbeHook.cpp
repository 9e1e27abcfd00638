// The hook that answers the icon probe inside the process of the window asked
// (see IconProbe.h): asked with the registered message, it compares the icon
// with the system's standard icons as that process loads them, or takes its
// fingerprint, and leaves the answer as the window's property.
#include <windows.h>

#include <initializer_list>

#include "IconProbe.h"

namespace {

BOOL CALLBACK FindIconControl(HWND child, LPARAM param) {
    if (IsWindowVisible(child) && (GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
        *reinterpret_cast<HWND*>(param) = child;
        return FALSE;
    }
    return TRUE;
}

HICON IconOf(HWND window, WPARAM subject) {
    if (subject == iconprobe::LargeWindowIcon)
        return reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, ICON_BIG, 0));
    HWND control = nullptr;
    EnumChildWindows(window, FindIconControl, reinterpret_cast<LPARAM>(&control));
    return control ? reinterpret_cast<HICON>(SendMessageW(control, STM_GETICON, 0, 0)) : nullptr;
}

iconprobe::Answer Answer(HICON icon) {
    if (!icon) return iconprobe::NoIcon;
    for (LPCWSTR standard : {IDI_HAND, IDI_QUESTION, IDI_EXCLAMATION, IDI_ASTERISK, IDI_APPLICATION, IDI_WINLOGO})
        if (LoadIconW(nullptr, standard) == icon) return iconprobe::StandardIconNumber(standard);
    return iconprobe::Fingerprint(icon);
}

}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK IconProbeHook(int code, WPARAM wParam, LPARAM lParam) {
    static const UINT probe = RegisterWindowMessageW(iconprobe::Message);
    const auto* msg = reinterpret_cast<const MSG*>(lParam);
    if (code == HC_ACTION && wParam == PM_REMOVE && msg->message == probe && msg->hwnd) {
        const iconprobe::Answer answer = Answer(IconOf(msg->hwnd, msg->wParam));
        SetPropW(msg->hwnd, iconprobe::Property, reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(answer)));
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
