#include "core/ShortCutHintWindow.h"

#include <algorithm>

#include "ClassInfo.h"
#include "GdiDraw.h"
#include "WideStrings.h"

namespace pack {

namespace {

// Room around the letters; a box is never narrower than it is high.
constexpr int TextPadding = 3;

}  // namespace

const classes::TClassInfo& TShortCutHintWindow::StaticClassInfo() {
    static const classes::TClassInfo info("TShortCutHintWindow", &TWinControl::StaticClassInfo());
    return info;
}

TShortCutHintWindow::TShortCutHintWindow(TComponent* owner) : TWinControl(owner) {
    SetVisible(false);
    SetColor(vcl::clInfoBk);
}

// A pop-up of the window the owning control lies on, so it goes with that window.
void TShortCutHintWindow::CreateParams(vcl::TCreateParams& params) {
    TWinControl::CreateParams(params);
    params.Style = WS_POPUP | WS_BORDER;
    params.ExStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE;
    params.WndParent = nullptr;
    if (auto* control = dynamic_cast<vcl::TWinControl*>(Owner()); control && control->HandleAllocated())
        params.WndParent = GetAncestor(control->Handle(), GA_ROOT);
}

// Shown without activation: the user's window keeps the focus.
void TShortCutHintWindow::VisibleChanged() {
    if (!Visible()) return UpdateShowing();
    SetWindowPos(Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

SIZE TShortCutHintWindow::BoxSizeFor(const std::string& text) const {
    const std::wstring wide = vcl::Widen(text);
    const vcl::ScreenDC screen;
    const vcl::SelectedObject font(screen.DC(), Font()->Handle());
    TEXTMETRICW metrics = {};
    GetTextMetricsW(screen.DC(), &metrics);
    SIZE size = {};
    GetTextExtentPoint32W(screen.DC(), wide.c_str(), static_cast<int>(wide.size()), &size);
    size.cy = metrics.tmHeight;
    // The border takes a pixel on each side.
    const int height = size.cy + 2 * TextPadding + 2;
    return {std::max<LONG>(size.cx + 2 * TextPadding + 2, height), height};
}

void TShortCutHintWindow::ShowCentredOn(const RECT& area, const std::string& text) {
    SetCaption(text);
    const SIZE box = BoxSizeFor(text);
    SetBounds((area.left + area.right - box.cx) / 2, (area.top + area.bottom - box.cy) / 2, box.cx, box.cy);
    Invalidate();
    Show();
}

void TShortCutHintWindow::Paint(HDC dc) {
    TWinControl::Paint(dc);
    vcl::DrawTextIn(dc, ClientRect(), Caption(), *Font(), vcl::clInfoText, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

}  // namespace pack
