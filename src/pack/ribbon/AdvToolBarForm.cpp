#include "ribbon/AdvToolBarForm.h"

#include <dwmapi.h>
#include <versionhelpers.h>
#include <windowsx.h>

#include "ClassInfo.h"
#include "Themes.h"
#include "core/RibbonCaptionHost.h"

namespace pack {

namespace {

// Rows of the ribbon's caption area that the glass covers.
constexpr int GlassCaptionHeight = DefaultRibbonCaptionHeight;

bool SystemCompositionEnabled() {
    BOOL enabled = FALSE;
    return IsWindowsVistaOrGreater() && vcl::ThemesEnabled() && SUCCEEDED(DwmIsCompositionEnabled(&enabled)) && enabled;
}

}  // namespace

bool (*TAdvToolBarForm::CompositionEnabled)() = SystemCompositionEnabled;

const classes::TClassInfo& TAdvToolBarForm::StaticClassInfo() {
    static const classes::TClassInfo info("TAdvToolBarForm", &TForm::StaticClassInfo());
    return info;
}

void TAdvToolBarForm::Construct() {
    FUsesGlass = CompositionEnabled();
    TForm::Construct();
}

void TAdvToolBarForm::CreateParams(vcl::TCreateParams& params) {
    TForm::CreateParams(params);
    // Without glass the pager's caption area is the title bar: the window keeps
    // its sizing frame and system menu, but no caption of its own.
    if (!FUsesGlass) params.Style &= ~WS_DLGFRAME;
}

void TAdvToolBarForm::HandleCreated() {
    TForm::HandleCreated();
    if (FUsesGlass) {
        const MARGINS margins{0, 0, GlassCaptionHeight, 0};
        DwmExtendFrameIntoClientArea(Handle(), &margins);
    } else {
        // Windows gives every overlapped window a caption when it is made; take it out again.
        const LONG style = GetWindowLongW(Handle(), GWL_STYLE);
        if (!(style & WS_DLGFRAME)) return;
        SetWindowLongW(Handle(), GWL_STYLE, style & ~WS_DLGFRAME);
    }
    // The frame is measured again: without the caption, or with the client area over it.
    SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Client sizes are laid out below a system caption, as the form is designed;
// on the glass the client area takes the caption bar in as well.
SIZE TAdvToolBarForm::WindowSizeForClient(int clientWidth, int clientHeight) {
    return FUsesGlass ? SystemWindowSizeForClient(clientWidth, clientHeight)
                      : TForm::WindowSizeForClient(clientWidth, clientHeight);
}

// The window's outer size was made for the stored client area below a system
// caption; the ribbon's caption area takes the caption's place, so the window
// is made lower by the rows of that area.
void TAdvToolBarForm::Loaded() {
    TForm::Loaded();
    if (FUsesGlass) SetHeight(Height() - GlassCaptionHeight);
}

void TAdvToolBarForm::WndProc(vcl::TMessage& message) {
    if (!FUsesGlass || !HandleAllocated()) return TForm::WndProc(message);
    // The system's caption buttons on the glass answer to the pointer first.
    LRESULT result = 0;
    if (DwmDefWindowProc(Handle(), message.Msg, message.WParam, message.LParam, &result)) {
        message.Result = result;
        return;
    }
    switch (message.Msg) {
    case WM_NCCALCSIZE: return OnNcCalcSize(message);
    case WM_NCHITTEST: return OnNcHitTest(message);
    default: return TForm::WndProc(message);
    }
}

// The client area reaches up over the caption bar; the frame's sides and bottom
// stay. A maximized window hangs its frame over the screen's edges, so its
// client area starts below the top edge of the frame, as its sides do.
void TAdvToolBarForm::OnNcCalcSize(vcl::TMessage& message) {
    if (!message.WParam) return TForm::WndProc(message);
    RECT& client = reinterpret_cast<NCCALCSIZE_PARAMS*>(message.LParam)->rgrc[0];
    const RECT window = client;
    TForm::WndProc(message);
    client.top = window.top + (IsZoomed(Handle()) ? client.left - window.left : 0);
}

// The system answers for the frame's sides and bottom; what lies in the
// client area is the window's own, in the caption rows as well.
void TAdvToolBarForm::OnNcHitTest(vcl::TMessage& message) {
    TForm::WndProc(message);
    if (message.Result != HTCLIENT) return;
    POINT point{GET_X_LPARAM(message.LParam), GET_Y_LPARAM(message.LParam)};
    ScreenToClient(Handle(), &point);
    message.Result = GlassCaptionHit(point);
}

LRESULT TAdvToolBarForm::GlassCaptionHit(POINT p) {
    if (p.y < 0 || p.y >= GlassCaptionHeight) return HTCLIENT;
    RECT window, client;
    GetWindowRect(Handle(), &window);
    GetClientRect(Handle(), &client);
    POINT clientOrigin{0, 0};
    ClientToScreen(Handle(), &clientOrigin);
    // The top edge sizes the window as thick as the frame's sides are, its ends
    // as far in as the system's caption buttons are wide.
    const int edge = clientOrigin.x - window.left;
    if (!IsZoomed(Handle()) && (GetWindowLongW(Handle(), GWL_STYLE) & WS_THICKFRAME) && p.y < edge) {
        const int corner = GetSystemMetrics(SM_CXSIZE) - edge;
        if (p.x < corner) return HTTOPLEFT;
        if (p.x >= client.right - corner) return HTTOPRIGHT;
        return HTTOP;
    }
    return HTCAPTION;
}

}  // namespace pack
