#include "previewmenu/PreviewMenuWindow.h"

#include <algorithm>

#include "ClassInfo.h"
#include "graphics/FillPainter.h"
#include "previewmenu/AdvPreviewMenu.h"
#include "previewmenu/AdvPreviewMenuOfficeStyler.h"

namespace pack {

namespace {

// A menu whose widths are left at 0 is this wide.
constexpr int DefaultMenuWidth = 300;

}  // namespace

const classes::TClassInfo& TPreviewMenuWindow::StaticClassInfo() {
    static const classes::TClassInfo info("TPreviewMenuWindow", &TPopupForm::StaticClassInfo());
    return info;
}

TPreviewMenuWindow::TPreviewMenuWindow(TAdvPreviewMenu& menu) : TPopupForm(&menu), FMenu(menu) {}

// The window's top left corner at the button's, the button's rows over its
// top edge, and below them a row of buttons for each menu item between the
// menu's spacing; moved as little as it takes to lie in the work area.
void TPreviewMenuWindow::PopupAt(const RECT& buttonOnScreen) {
    const int menuWidth = FMenu.MenuWidth() + FMenu.SubMenuWidth();
    const int width = menuWidth > 0 ? menuWidth : DefaultMenuWidth;
    const int height = (buttonOnScreen.bottom - buttonOnScreen.top) + 2 * FMenu.MenuSpacing() +
                       FMenu.MenuItems()->Count() * FMenu.ButtonHeight();
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromRect(&buttonOnScreen, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    const int left = std::max<int>(work.left, std::min<int>(buttonOnScreen.left, work.right - width));
    const int top = std::max<int>(work.top, std::min<int>(buttonOnScreen.top, work.bottom - height));
    FButtonAt = {buttonOnScreen.left - left, buttonOnScreen.top - top};
    SetBounds(left, top, width, height);
    Invalidate();
    Show();
}

void TPreviewMenuWindow::Paint(HDC dc) {
    TPopupForm::Paint(dc);
    const RECT client = ClientRect();
    const TPreviewMenuFrameAppearance* frame = FMenu.Styler() ? FMenu.Styler()->FrameAppearance() : nullptr;
    FillLook look = frame ? GradientFill(frame->Look().Color, frame->Look().ColorTo) : SolidFill(Color());
    look.BorderColor = frame ? frame->Look().BorderColor : vcl::clGray;
    PaintFill(dc, client, look);
    if (PreviewMenuButton* button = FMenu.MenuButton()) button->PaintOnMenu(dc, FButtonAt);
}

void TPreviewMenuWindow::WndProc(vcl::TMessage& message) {
    if (message.Msg == WM_ACTIVATE) return OnActivate(message);
    TPopupForm::WndProc(message);
}

// A menu closes as soon as the user turns to another window.
void TPreviewMenuWindow::OnActivate(vcl::TMessage& message) {
    TPopupForm::WndProc(message);
    if (LOWORD(message.WParam) == WA_INACTIVE) Hide();
}

}  // namespace pack
