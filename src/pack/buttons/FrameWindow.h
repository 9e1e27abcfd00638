// The application button's drop-down window: a pop-up form, in Tahoma, that
// holds the application-menu frame below a strip of three rows, which it
// paints itself. Built by the button on its first drop-down, with the button
// as its owner; the button places, shows and hides it. It keeps the
// activation it is given when shown, but never takes it on a press, and it
// keeps its main window's caption active meanwhile.
#pragma once

#include "core/PopupForm.h"

namespace pack {

class TAdvShapeButton;

class TFrameWindow : public TPopupForm {
public:
    DECLARE_CLASS_INFO()
    explicit TFrameWindow(TAdvShapeButton& button);

    // The rows at the top that the frame leaves free for the strip.
    static constexpr int StripHeight = 3;

    // Places the window and shapes it for its new size.
    void Place(const RECT& bounds);
    // Cuts the window to its shape: the whole rectangle in the scenic ribbon
    // mode, otherwise one with rounded corners; a window no wider than 10
    // pixels keeps the shape it has.
    void ApplyShape();

protected:
    void Paint(HDC dc) override;
    void WndProc(vcl::TMessage& message) override;

private:
    void OnActivate(vcl::TMessage& message);
    void OnMouseActivate(vcl::TMessage& message);

    // The shape the window was cut to last: for which window, of what size, and whether whole.
    struct Shape {
        HWND Window = nullptr;
        int Width = 0, Height = 0;
        bool Whole = false;
        bool operator==(const Shape&) const = default;
    };

    TAdvShapeButton& FButton;
    Shape FShape;
};

}  // namespace pack
