// The application button: the "File" button at the left end of the ribbon's
// tab row, drawn by the pack in its normal, hot, down and disabled looks. A
// click drops the linked application-menu frame down in the button's frame
// window, or hides it again, a moment later (so that a double click can take
// the click back); without the ribbon's scenic Office 2010 look it shows the
// linked preview menu instead. It passes style changes on to both.
#pragma once

#include <memory>
#include <string>

#include "WinControl.h"
#include "buttons/ShapeButtonAppearance.h"
#include "core/ComponentLink.h"
#include "core/PointerState.h"
#include "core/PreviewMenuLink.h"
#include "core/ShortCutHintClient.h"
#include "core/WinStyle.h"

namespace pack {

class TFrameWindow;
class TShortCutHintWindow;

// The whole button is one part: the pointer is on it or not.
class TAdvShapeButton : public vcl::TWinControl,
                        public IWinStyle,
                        public ShortCutHintClient,
                        public PreviewMenuButton,
                        private PointerClient<bool> {
public:
    DECLARE_CLASS_INFO()
    explicit TAdvShapeButton(TComponent* owner);
    ~TAdvShapeButton() override;

    // How long after a click the drop-down comes, in milliseconds.
    static constexpr UINT DropDownDelay = 100;

    TShapeButtonAppearance* Appearance() const { return FAppearance.get(); }
    PreviewMenuPopup* AdvPreviewMenu() const { return FAdvPreviewMenu.Interface; }
    // The button takes over the menu's notifications from any button linked to it before.
    void SetAdvPreviewMenu(PreviewMenuPopup* menu);
    // The application-menu frame: linking a control hides it, as it is only
    // ever seen dropped down; unlinking shows the control linked before.
    vcl::TControl* Frame() const { return FFrame; }
    void SetFrame(vcl::TControl* frame);
    // Whether a menu mark is drawn beside the text.
    bool ShowMenuShape() const { return FShowMenuShape; }
    // The button reports its own version; a stored one is only informational.
    static std::string Version() { return "5.0.1.2"; }
    void SetVersion(const std::string&) {}

    // The text of the button's own shortcut hint.
    const std::string& ShortCutHint() const { return FShortCutHint; }

    // The look the button draws in now.
    ShapeButtonState State() const;

    // Raises OnClick; then, with a frame or a preview menu to show and the
    // button enabled, asks for the drop-down, which comes when the drop-down
    // timer fires unless a double click takes it back first.
    void Click() override;
    // The frame window once the first drop-down has built it.
    TFrameWindow* FrameWindow() const { return FFrameWindow; }
    // Hides the frame window, if it has been built.
    void HideFrame();
    // The frame window's height: the main window's, less its frame and the
    // rows down to the button's bottom edge.
    int GetFrameHeight() const;

    // Takes the ribbon's style: a rectangle without menu mark under the
    // Office 2010 look, placed below the pager's caption area; then tells
    // the preview menu and the frame's controls.
    void ChangeStyle(bool AWin7, int AStyle) override;
    // Places a shown drop-down again under the button, as wide as the pager
    // and as high as the height rule says; a hidden one is left alone.
    void UpdateMenu() override;
    void HideMenu() override { HideFrame(); }

    // The button's own shortcut hint, centred on it, while the ribbon shows its hints.
    void ShowShortCutHint() override;
    void HideShortCutHint() override;
    bool ShortCutHintShowing() const;

    void PaintOnMenu(HDC dc, POINT at) override;
    void MenuHidden() override { Invalidate(); }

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
    void OnDoubleClick(vcl::TMessage& message);
    void OnDropDownTimer();

    void DropFrameDown(bool shortCutHints);
    void ShowFrame(bool shortCutHints);
    // The window under the button, and the frame in it below the strip.
    void PlaceFrameWindow();
    void PlaceFrame();
    // Tells the frame's controls that their shortcut hints are gone.
    void HideFrameShortCuts();
    bool GlassMode() const;
    bool BeingDestroyed() const;
    RECT ScreenBounds() const;

    std::unique_ptr<TShapeButtonAppearance> FAppearance;
    InterfaceLink<PreviewMenuPopup> FAdvPreviewMenu;
    vcl::TControl* FFrame = nullptr;
    bool FShowMenuShape = true;
    std::string FShortCutHint;
    TShortCutHintWindow* FShortCutHintWindow = nullptr;
    TFrameWindow* FFrameWindow = nullptr;
    // A click asked for the drop-down, and whether the shortcut hint showed then.
    bool FDropDownWanted = false;
    bool FHintShownAtClick = false;
    // The second press of a double click is no press of the button's own.
    PointerState<bool> FPointer{*this, *this, {.DoubleClickPresses = false}};
};

}  // namespace pack
