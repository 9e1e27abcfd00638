// A shortcut hint: a small box with the letters that press a control from the
// keyboard, shown over the control while the ribbon shows its shortcut hints.
// It lies above the other windows and never takes the activation or the
// keyboard focus from the window the user works in.
#pragma once

#include <windows.h>

#include <string>

#include "WinControl.h"

namespace pack {

class TShortCutHintWindow : public vcl::TWinControl {
public:
    DECLARE_CLASS_INFO()
    explicit TShortCutHintWindow(TComponent* owner);

    // Shows the text in a box centred on the area, given in screen coordinates.
    void ShowCentredOn(const RECT& area, const std::string& text);

protected:
    void CreateParams(vcl::TCreateParams& params) override;
    void VisibleChanged() override;
    void Paint(HDC dc) override;

private:
    SIZE BoxSizeFor(const std::string& text) const;
};

}  // namespace pack
