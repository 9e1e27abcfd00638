// The application button: the "File" button at the left end of the ribbon's
// tab row, drawn by the pack in its normal, hot, down and disabled looks. It
// links the application-menu frame it drops down and the preview menu it
// would show otherwise, and passes style changes on to both.
#pragma once

#include <memory>
#include <string>

#include "WinControl.h"
#include "buttons/ShapeButtonAppearance.h"
#include "core/PointerState.h"
#include "core/WinStyle.h"

namespace pack {

class TAdvPreviewMenu;

// The whole button is one part: the pointer is on it or not.
class TAdvShapeButton : public vcl::TWinControl, public IWinStyle, private PointerClient<bool> {
public:
    DECLARE_CLASS_INFO()
    explicit TAdvShapeButton(TComponent* owner);

    TShapeButtonAppearance* Appearance() const { return FAppearance.get(); }
    TAdvPreviewMenu* AdvPreviewMenu() const { return FAdvPreviewMenu; }
    void SetAdvPreviewMenu(TAdvPreviewMenu* menu);
    // The application-menu frame: linking a control hides it, as it is only
    // ever seen dropped down; unlinking shows the control linked before.
    vcl::TControl* Frame() const { return FFrame; }
    void SetFrame(vcl::TControl* frame);
    // Whether a menu mark is drawn beside the text.
    bool ShowMenuShape() const { return FShowMenuShape; }
    // The button reports its own version; a stored one is only informational.
    static std::string Version() { return "5.0.1.2"; }
    void SetVersion(const std::string&) {}

    // The look the button draws in now.
    ShapeButtonState State() const;

    // Takes the ribbon's style: a rectangle without menu mark under the
    // Office 2010 look, placed below the pager's caption area; then tells
    // the preview menu and the frame's controls.
    void ChangeStyle(bool AWin7, int AStyle) override;

protected:
    void Paint(HDC dc) override;
    void WndProc(vcl::TMessage& message) override;
    void Notification(TComponent* component, classes::Operation operation) override;
    void EnabledChanged() override;

private:
    bool PartAt(POINT) const override { return true; }
    void HotChanged(const bool&, const bool&) override { Invalidate(); }
    void PressedChanged(const bool&, const bool&) override { Invalidate(); }
    void Clicked(const bool&) override { Click(); }
    void OnFocusChanged(vcl::TMessage& message);

    std::unique_ptr<TShapeButtonAppearance> FAppearance;
    TAdvPreviewMenu* FAdvPreviewMenu = nullptr;
    vcl::TControl* FFrame = nullptr;
    bool FShowMenuShape = true;
    // The second press of a double click is no press of the button's own.
    PointerState<bool> FPointer{*this, *this, {.DoubleClickPresses = false}};
};

}  // namespace pack
