// Forms: top-level windows built from their stored form. A form is hidden
// until shown; on its first showing it places itself by its Position.
#pragma once

#include <memory>
#include <vector>

#include "Icon.h"
#include "WinControl.h"

namespace vcl {

enum class TPosition {
    poDesigned,
    poDefault,
    poDefaultPosOnly,
    poDefaultSizeOnly,
    poScreenCenter,
    poDesktopCenter,
    poMainFormCenter,
    poOwnerFormCenter
};
enum class TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum class TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
using TBorderIcons = classes::SetOf<TBorderIcon>;
enum class TWindowState { wsNormal, wsMinimized, wsMaximized };
// A stay-on-top form lies above every window that is not itself on top.
enum class TFormStyle { fsNormal, fsStayOnTop };

using TModalResult = int;
constexpr TModalResult mrNone = 0, mrOk = 1, mrCancel = 2;

class TCustomForm : public TWinControl {
public:
    DECLARE_CLASS_INFO()
    explicit TCustomForm(TComponent* owner);
    ~TCustomForm() override;
    // Every form that exists, in the order they were made.
    static const std::vector<TCustomForm*>& Forms();

    // Reads the stored forms of the class chain below the framework's form
    // class, then raises OnCreate when OldCreateOrder is set.
    void Construct() override;
    void AfterConstruction() override;

    TPosition Position() const { return FPosition; }
    void SetPosition(TPosition position) { FPosition = position; }
    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle style) { FBorderStyle = style; }
    TBorderIcons BorderIcons() const { return FBorderIcons; }
    void SetBorderIcons(TBorderIcons icons) { FBorderIcons = icons; }
    // Follows the window while it is shown, however it was maximized, minimized or restored.
    TWindowState WindowState() const { return FWindowState; }
    void SetWindowState(TWindowState state);
    TFormStyle FormStyle() const { return FFormStyle; }
    void SetFormStyle(TFormStyle style);
    bool OldCreateOrder() const { return FOldCreateOrder; }
    void SetOldCreateOrder(bool value) { FOldCreateOrder = value; }
    TIcon* Icon() const { return FIcon.get(); }
    int PixelsPerInch() const { return FPixelsPerInch; }
    void SetPixelsPerInch(int value) { FPixelsPerInch = value; }
    int TextHeight() const { return FTextHeight; }
    void SetTextHeight(int value) { FTextHeight = value; }
    void SetClientWidth(int value);
    void SetClientHeight(int value);
    RECT ClientRect() const override;

    void SetOnCreate(TNotifyEvent handler) { FOnCreate = std::move(handler); }
    // Raised each time the form's shown window is hidden.
    void SetOnHide(TNotifyEvent handler) { FOnHide = std::move(handler); }

    TModalResult ModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult result) { FModalResult = result; }
    // Shows the form and runs the message loop until the form has a modal
    // result; every other window of the program is disabled meanwhile.
    TModalResult ShowModal();
    // Hides the form; closing the main form ends the program.
    void Close();
    virtual bool CloseQuery() { return true; }

    void ReadingFinished() override;

protected:
    void CreateParams(TCreateParams& params) override;
    void HandleCreated() override;
    void VisibleChanged() override;
    void WndProc(TMessage& message) override;
    // The window around a client area of the given size: measured on the window once it exists.
    virtual SIZE WindowSizeForClient(int clientWidth, int clientHeight);
    // The window around a client area of the given size, inside the system's frame for this form's window styles.
    SIZE SystemWindowSizeForClient(int clientWidth, int clientHeight);

private:
    void DoCreate();
    void OnSize(TMessage& message);
    void PlaceOnFirstShow();
    void ScaleForTextHeight();
    int ScreenTextHeight() const;
    void ApplyClientSize(int clientWidth, int clientHeight);

    TPosition FPosition = TPosition::poDefaultPosOnly;
    TFormBorderStyle FBorderStyle = TFormBorderStyle::bsSizeable;
    TBorderIcons FBorderIcons{TBorderIcon::biSystemMenu, TBorderIcon::biMinimize, TBorderIcon::biMaximize};
    TWindowState FWindowState = TWindowState::wsNormal;
    TFormStyle FFormStyle = TFormStyle::fsNormal;
    bool FOldCreateOrder = false;
    std::unique_ptr<TIcon> FIcon;
    int FPixelsPerInch = 96;
    int FTextHeight = 0;
    int FClientWidth = -1, FClientHeight = -1;  // held back while the stored form is read
    TNotifyEvent FOnCreate;
    TNotifyEvent FOnHide;
    TModalResult FModalResult = mrNone;
    bool FModal = false;
};

class TForm : public TCustomForm {
public:
    DECLARE_CLASS_INFO()
    using TCustomForm::TCustomForm;
};

// The form that a control lies on, or null.
TCustomForm* GetParentForm(TControl* control);

}  // namespace vcl
