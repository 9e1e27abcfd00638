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
    static const classes::TClassInfo info("TFrameWindow", &TCustomForm::StaticClassInfo());
    return info;
}

// No caption, border or system menu, above the other windows, in Tahoma. The
// framework's forms always paint through a buffer, never scroll, have no
// inner border or 3D edge, and are not moved onto a monitor of their own:
// what else the window needs is what every form is.
TFrameWindow::TFrameWindow(TAdvShapeButton& button) : TCustomForm(&button), FButton(button) {
    SetBorderStyle(vcl::TFormBorderStyle::bsNone);
    SetBorderIcons({});
    SetFormStyle(vcl::TFormStyle::fsStayOnTop);
    Font()->SetName("Tahoma");
}

void TFrameWindow::Place(const RECT& bounds) {
    SetBounds(bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top);
    ApplyShape();
}

void TFrameWindow::ApplyShape() {
    if (!HandleAllocated() || Width() <= NarrowestShaped) return;
    vcl::OwnedRegion shape(ScenicRibbon()
                               ? CreateRectRgn(0, 0, Width(), Height())
                               : CreateRoundRectRgn(0, 0, Width() + 1, Height() + 1, CornerEllipse, CornerEllipse));
    // The window owns the region once it has taken it.
    if (SetWindowRgn(Handle(), shape.Get(), TRUE)) shape.Release();
}

// The strip over the frame: the button's colour fading out to the right
// from the button's left edge, and the window's border colour along the top
// row from the button's right edge on.
void TFrameWindow::Paint(HDC dc) {
    TCustomForm::Paint(dc);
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
    case WM_CHAR: return OnChar(message);
    default: return TCustomForm::WndProc(message);
    }
}

// The main window keeps its active look while the drop-down has the focus.
void TFrameWindow::OnActivate(vcl::TMessage& message) {
    TCustomForm::WndProc(message);
    if (vcl::TCustomForm* main = vcl::GetParentForm(&FButton); main && main->HandleAllocated())
        SendMessageW(main->Handle(), WM_NCACTIVATE, TRUE, 0);
    ApplyShape();
}

// A press in the window leaves the activation where it is.
void TFrameWindow::OnMouseActivate(vcl::TMessage& message) { message.Result = MA_NOACTIVATE; }

// Escape hides the drop-down, whether typed on the window itself or passed on by one of the frame's controls.
void TFrameWindow::OnChar(vcl::TMessage& message) {
    if (message.WParam == VK_ESCAPE) return Hide();
    TCustomForm::WndProc(message);
}

}  // namespace pack
