// Whether a windowed control is still there after running code that may free
// it, such as the handler of one of its events: the window it had still
// belongs to it. A control that had no window yet is taken to live on.
#pragma once

#include "WinControl.h"

namespace vcl {

class TControlWatch {
public:
    explicit TControlWatch(TWinControl& control)
        : FControl(&control), FWindow(control.HandleAllocated() ? control.Handle() : nullptr) {}

    bool StillThere() const { return !FWindow || TWinControl::FindControl(FWindow) == FControl; }

private:
    const TWinControl* FControl;
    HWND FWindow;
};

}  // namespace vcl
