/*
 * Draws the quick access toolbar over the pager's caption and tab-row background and, in the
 * scenic mode, handles the application icon. WndProc sends left clicks inside AppIconRect to
 * AppIconClicked. That method either drops the parent form's system menu or, on a second click
 * within CloseClickInterval of the drop, closes the form or ends the application. FMenuDropped and
 * FMenuDroppedAt carry the state from one click to the next.
 */
#include "ribbon/AdvQuickAccessToolBar.h"

#include "Application.h"
#include "ClassInfo.h"
#include "Properties.h"
#include "ValueField.h"
#include "core/WinStyle.h"
#include "ribbon/AdvToolBarPager.h"
#include "ribbon/RibbonPainter.h"

namespace pack {

namespace {

constexpr int AppIconSize = 16;
// A second click on the icon this soon after the one that dropped the menu closes the program.
constexpr DWORD CloseClickInterval = 300;

}  // namespace

const classes::TClassInfo& TAdvQuickAccessToolBar::StaticClassInfo() {
    using namespace classes;
    static const TClassInfo info = [] {
        TClassInfo c("TAdvQuickAccessToolBar", &TWinControl::StaticClassInfo(), FactoryOf<TAdvQuickAccessToolBar>());
        c.Add(BooleanField("ShowCustomizeOption", &TAdvQuickAccessToolBar::FShowCustomizeOption));
        return c;
    }();
    return info;
}

TAdvQuickAccessToolBar::TAdvQuickAccessToolBar(TComponent* owner) : TWinControl(owner) { SetBounds(0, 0, 60, 25); }

RECT TAdvQuickAccessToolBar::AppIconRect() const {
    if (!ScenicRibbon()) return {};
    const int top = (Height() - AppIconSize) / 2;
    return {2, top, 2 + AppIconSize, top + AppIconSize};
}

void TAdvQuickAccessToolBar::AppIconClicked(DWORD time) {
    vcl::TCustomForm* form = vcl::GetParentForm(this);
    if (!form) return;
    // Unsigned subtraction keeps this test right across the wrap of the tick counter: a drop at
    // 0xFFFFFF00 and a click at 0x20 give 0x120, which is 288 ms and within the interval.
    if (FMenuDropped && time - FMenuDroppedAt <= CloseClickInterval) {
        FMenuDropped = false;
        if (vcl::Application && vcl::Application->MainForm() == form)
            vcl::Application->Terminate();
        else
            form->Close();
        return;
    }
    FMenuDropped = true;
    FMenuDroppedAt = time;
    RECT icon = AppIconRect();
    // A RECT is two POINTs, so both corners of the icon are mapped to screen coordinates at once;
    // the menu opens at the icon's bottom-left corner.
    MapWindowPoints(Handle(), HWND_DESKTOP, reinterpret_cast<POINT*>(&icon), 2);
    // With TPM_RETURNCMD the call returns only when the menu closes, and it gives the chosen
    // command, or 0 for none; the command is then posted to the form as a system command.
    const UINT command = TrackPopupMenu(GetSystemMenu(form->Handle(), FALSE), TPM_RETURNCMD | TPM_LEFTBUTTON, icon.left,
                                        icon.bottom, 0, form->Handle(), nullptr);
    if (command) PostMessageW(form->Handle(), WM_SYSCOMMAND, command, 0);
}

void TAdvQuickAccessToolBar::WndProc(vcl::TMessage& message) {
    if (message.Msg == WM_LBUTTONDOWN || message.Msg == WM_LBUTTONDBLCLK) {
        // The halves are cast through short because points left of or above the control arrive as
        // negative 16-bit values.
        const POINT p{static_cast<short>(LOWORD(message.LParam)), static_cast<short>(HIWORD(message.LParam))};
        const RECT icon = AppIconRect();
        // A click on the icon never reaches the base window procedure.
        if (PtInRect(&icon, p)) return AppIconClicked(GetMessageTime());
    }
    TWinControl::WndProc(message);
}

void TAdvQuickAccessToolBar::Paint(HDC dc) {
    auto* pager = dynamic_cast<TAdvToolBarPager*>(Parent());
    RibbonPainter painter(pager ? pager->ToolBarStyler() : nullptr);
    // The toolbar lies on the caption area (its last row on the tab row) and
    // draws the pager's background under itself.
    RECT caption = pager ? pager->CaptionRect() : ClientRect();
    // The pager's rectangles are in its client coordinates, and this toolbar is its direct child,
    // so offsetting them by the toolbar's position lines them up with this control.
    OffsetRect(&caption, -Left(), -Top());
    painter.PaintCaption(dc, caption, {});
    if (pager) {
        RECT tabRow = pager->TabRowRect();
        OffsetRect(&tabRow, -Left(), -Top());
        painter.PaintTabRow(dc, tabRow);
    }
    painter.PaintQuickAccessToolBar(dc, ClientRect());
    const RECT icon = AppIconRect();
    if (!IsRectEmpty(&icon) && vcl::Application) {
        // The small icon of the application window is asked for first, and the application's Icon
        // is used when there is none.
        HICON small = reinterpret_cast<HICON>(SendMessageW(vcl::Application->Handle(), WM_GETICON, ICON_SMALL2, 0));
        if (!small) small = vcl::Application->Icon();
        DrawIconEx(dc, icon.left, icon.top, small, AppIconSize, AppIconSize, 0, nullptr, DI_NORMAL);
    }
}

}  // namespace pack
