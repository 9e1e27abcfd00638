// The quick access toolbar at the left of the ribbon's caption area. It holds
// no buttons of its own here; in the scenic ribbon mode it shows the
// application's small icon at its left end, which drops the window's system
// menu, and whose second click in quick succession ends the program.
#pragma once

#include "WinControl.h"

namespace pack {

class TAdvQuickAccessToolBar : public vcl::TWinControl {
public:
    DECLARE_CLASS_INFO()
    explicit TAdvQuickAccessToolBar(TComponent* owner);

    bool ShowCustomizeOption() const { return FShowCustomizeOption; }
    // Where the application icon sits, or an empty rectangle outside the scenic mode.
    RECT AppIconRect() const;
    // A click on the application icon at the given message time.
    void AppIconClicked(DWORD time);

protected:
    void Paint(HDC dc) override;
    void WndProc(vcl::TMessage& message) override;

private:
    bool FShowCustomizeOption = true;
    DWORD FMenuDroppedAt = 0;
    bool FMenuDropped = false;
};

}  // namespace pack
