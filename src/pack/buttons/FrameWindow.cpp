#include "buttons/FrameWindow.h"

#include "ClassInfo.h"
#include "GdiHandles.h"
#include "buttons/AdvShapeButton.h"
#include "core/WinStyle.h"
#include "graphics/FillPainter.h"

namespace pack {

namespace {

// Narrower than this, the window is left the shape it has.
constexpr int NarrowestShaped = 10;
// The ellipse that rounds each corner outside the scenic ribbon mode.
constexpr int CornerEllipse = 4;

}  // namespace

const classes::TClassInfo& TFrameWindow::StaticClassInfo() {
    static const classes::TClassInfo info("TFrameWindow", &TPopupForm::StaticClassInfo());
    return info;
}

TFrameWindow::TFrameWindow(TAdvShapeButton& button) : TPopupForm(&button), FButton(button) {
    Font()->SetName("Tahoma");
}

void TFrameWindow::Place(const RECT& bounds) {
    SetBounds(bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top);
    ApplyShape();
}

// Cutting a shown window again makes it draw again: the shape it has already is left as it is.
void TFrameWindow::ApplyShape() {
    if (!HandleAllocated() || Width() <= NarrowestShaped) return;
    const Shape wanted{Handle(), Width(), Height(), ScenicRibbon()};
    if (wanted == FShape) return;
    vcl::OwnedRegion region(
        wanted.Whole ? CreateRectRgn(0, 0, wanted.Width, wanted.Height)
                     : CreateRoundRectRgn(0, 0, wanted.Width + 1, wanted.Height + 1, CornerEllipse, CornerEllipse));
    if (!SetWindowRgn(wanted.Window, region.Get(), TRUE)) return;
    // The window owns the region once it has taken it.
    region.Release();
    FShape = wanted;
}

// The strip over the frame: the button's colour fading out to the right
// from the button's left edge, and the window's border colour along the top
// row from the button's right edge on.
void TFrameWindow::Paint(HDC dc) {
    TPopupForm::Paint(dc);
    const RECT client = ClientRect();
    const vcl::TColor color = FButton.Appearance()->Look(ShapeButtonState::Normal).Color;
    FillLook fade = GradientFill(color, color, TFillGradientType::gtHorizontal);
    fade.OpacityTo = 0;
    PaintFill(dc, {FButton.Left(), 0, FButton.Left() + client.right * 9 / 10, StripHeight}, fade);
    PaintFill(dc, {FButton.Left() + FButton.Width(), 0, client.right, 1}, SolidFill(vcl::clActiveBorder));
}

void TFrameWindow::WndProc(vcl::TMessage& message) {
    switch (message.Msg) {
    case WM_ACTIVATE: return OnActivate(message);
    case WM_MOUSEACTIVATE: return OnMouseActivate(message);
    default: return TPopupForm::WndProc(message);
    }
}

// The main window keeps its active look while the drop-down has the focus.
void TFrameWindow::OnActivate(vcl::TMessage& message) {
    TPopupForm::WndProc(message);
    if (vcl::TCustomForm* main = vcl::GetParentForm(&FButton); main && main->HandleAllocated())
        SendMessageW(main->Handle(), WM_NCACTIVATE, TRUE, 0);
    ApplyShape();
}

// A press in the window leaves the activation where it is.
void TFrameWindow::OnMouseActivate(vcl::TMessage& message) { message.Result = MA_NOACTIVATE; }

}  // namespace pack
