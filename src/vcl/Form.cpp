/*
 * Forms are top-level windowed controls that join a shared list, run OnCreate at the point
 * OldCreateOrder picks, and scale to the screen's text height after reading. Their border, icon
 * and style properties become the window's creation parameters. A client size read from a stored
 * form waits in FClientWidth and FClientHeight until ReadingFinished turns it into window bounds.
 * Showing goes through VisibleChanged, which creates the window, places it once for poScreenCenter
 * and shows it in the stored window state. ShowModal pumps application messages until a modal
 * result is set; WM_CLOSE and the minimize command are routed back into Close and the application.
 */
#include "Form.h"

#include "Application.h"
#include "ClassInfo.h"
#include "FormResources.h"
#include "GdiHandles.h"
#include "Properties.h"
#include "TaskWindows.h"

namespace vcl {

namespace {

constexpr classes::EnumName<TPosition> PositionNames[] = {
    {"poDesigned", TPosition::poDesigned},
    {"poDefault", TPosition::poDefault},
    {"poDefaultPosOnly", TPosition::poDefaultPosOnly},
    {"poDefaultSizeOnly", TPosition::poDefaultSizeOnly},
    {"poScreenCenter", TPosition::poScreenCenter},
    {"poDesktopCenter", TPosition::poDesktopCenter},
    {"poMainFormCenter", TPosition::poMainFormCenter},
    {"poOwnerFormCenter", TPosition::poOwnerFormCenter},
};

constexpr classes::EnumName<TFormBorderStyle> BorderStyleNames[] = {
    {"bsNone", TFormBorderStyle::bsNone},
    {"bsSingle", TFormBorderStyle::bsSingle},
    {"bsSizeable", TFormBorderStyle::bsSizeable},
    {"bsDialog", TFormBorderStyle::bsDialog},
    {"bsToolWindow", TFormBorderStyle::bsToolWindow},
    {"bsSizeToolWin", TFormBorderStyle::bsSizeToolWin},
};

constexpr classes::EnumName<TBorderIcon> BorderIconNames[] = {
    {"biSystemMenu", TBorderIcon::biSystemMenu},
    {"biMinimize", TBorderIcon::biMinimize},
    {"biMaximize", TBorderIcon::biMaximize},
    {"biHelp", TBorderIcon::biHelp},
};

constexpr classes::EnumName<TFormStyle> FormStyleNames[] = {
    {"fsNormal", TFormStyle::fsNormal},
    {"fsStayOnTop", TFormStyle::fsStayOnTop},
};

constexpr classes::EnumName<TWindowState> WindowStateNames[] = {
    {"wsNormal", TWindowState::wsNormal},
    {"wsMinimized", TWindowState::wsMinimized},
    {"wsMaximized", TWindowState::wsMaximized},
};

// A function-local static, so the list exists before the first form is made whatever the order of
// static initialisation. Constructors add to it and destructors remove from it.
std::vector<TCustomForm*>& FormList() {
    static std::vector<TCustomForm*> forms;
    return forms;
}

}  // namespace

const classes::TClassInfo& TCustomForm::StaticClassInfo() {
    using namespace classes;
    static const TClassInfo info = [] {
        TClassInfo c("TCustomForm", &TWinControl::StaticClassInfo());
        c.Add(EnumProperty("Position", &TCustomForm::SetPosition, PositionNames));
        c.Add(EnumProperty("BorderStyle", &TCustomForm::SetBorderStyle, BorderStyleNames));
        c.Add(SetProperty("BorderIcons", &TCustomForm::SetBorderIcons, BorderIconNames));
        c.Add(EnumProperty("WindowState", &TCustomForm::SetWindowState, WindowStateNames));
        c.Add(EnumProperty("FormStyle", &TCustomForm::SetFormStyle, FormStyleNames));
        c.Add(BooleanProperty("OldCreateOrder", &TCustomForm::SetOldCreateOrder));
        c.Add(ObjectProperty("Icon", &TCustomForm::Icon));
        c.Add(IntegerProperty("PixelsPerInch", &TCustomForm::SetPixelsPerInch));
        c.Add(IntegerProperty("TextHeight", &TCustomForm::SetTextHeight));
        c.Add(IntegerProperty("ClientWidth", &TCustomForm::SetClientWidth));
        c.Add(IntegerProperty("ClientHeight", &TCustomForm::SetClientHeight));
        c.Add(EventProperty("OnCreate", &TCustomForm::SetOnCreate));
        c.Add(EventProperty("OnHide", &TCustomForm::SetOnHide));
        return c;
    }();
    return info;
}

const classes::TClassInfo& TForm::StaticClassInfo() {
    // TForm adds no properties of its own, only a factory for making one from its class
    // information.
    static const classes::TClassInfo info("TForm", &TCustomForm::StaticClassInfo(), classes::FactoryOf<TForm>());
    return info;
}

TCustomForm::TCustomForm(TComponent* owner) : TWinControl(owner), FIcon(std::make_unique<TIcon>()) {
    // Forms start hidden. The hide path runs here before any window is shown, so OnHide is not
    // raised. 320 × 240 at the origin stands until a stored form or caller sets bounds.
    SetVisible(false);
    SetBounds(0, 0, 320, 240);
    FormList().push_back(this);
}

TCustomForm::~TCustomForm() {
    // The form leaves the list first, so the application's update runs with the form gone.
    std::erase(FormList(), this);
    if (Application) Application->UpdateVisible();
    Destroying();
    // Owned components are freed here, while the form's own members are still alive.
    DestroyComponents();
}

const std::vector<TCustomForm*>& TCustomForm::Forms() { return FormList(); }

void TCustomForm::Construct() {
    // OldCreateOrder is itself a stored property, so which path fires OnCreate is known only after
    // this reading.
    InitInheritedComponent(*this, TForm::StaticClassInfo());
    if (FOldCreateOrder) DoCreate();
}

void TCustomForm::AfterConstruction() {
    if (!FOldCreateOrder) DoCreate();
}

// An error in OnCreate is reported, and the form is still made.
void TCustomForm::DoCreate() {
    if (!FOnCreate) return;
    try {
        FOnCreate(this);
    } catch (...) {
        Application->HandleException(this);
    }
}

void TCustomForm::SetWindowState(TWindowState state) {
    if (state == FWindowState) return;
    FWindowState = state;
    // Only a shown window is told. Otherwise VisibleChanged applies the state when the form is
    // next shown.
    if (HandleAllocated() && Visible())
        ShowWindow(Handle(), state == TWindowState::wsMaximized   ? SW_SHOWMAXIMIZED
                             : state == TWindowState::wsMinimized ? SW_SHOWMINIMIZED
                                                                  : SW_SHOWNORMAL);
}

void TCustomForm::SetFormStyle(TFormStyle style) {
    if (style == FFormStyle) return;
    FFormStyle = style;
    // Without a window, CreateParams adds WS_EX_TOPMOST when the window is made.
    if (HandleAllocated())
        SetWindowPos(Handle(), style == TFormStyle::fsStayOnTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TCustomForm::SetClientWidth(int value) {
    // While reading, the value is held because scaling and the frame are not settled yet;
    // ReadingFinished applies it. Outside reading it takes effect at once.
    if (State().Contains(classes::ComponentStateFlag::Reading))
        FClientWidth = value;
    else
        ApplyClientSize(value, ClientHeight());
}

void TCustomForm::SetClientHeight(int value) {
    if (State().Contains(classes::ComponentStateFlag::Reading))
        FClientHeight = value;
    else
        ApplyClientSize(ClientWidth(), value);
}

void TCustomForm::ApplyClientSize(int clientWidth, int clientHeight) {
    const SIZE size = WindowSizeForClient(clientWidth, clientHeight);
    SetBounds(Left(), Top(), size.cx, size.cy);
}

// With a window, the frame is the window size minus the client size. For example, window 336 × 278
// with client 320 × 240, asked for 400 × 300, gives 416 × 338.
SIZE TCustomForm::WindowSizeForClient(int clientWidth, int clientHeight) {
    if (HandleAllocated()) {
        RECT window, client;
        GetWindowRect(Handle(), &window);
        GetClientRect(Handle(), &client);
        return {clientWidth + (window.right - window.left) - client.right,
                clientHeight + (window.bottom - window.top) - client.bottom};
    }
    return SystemWindowSizeForClient(clientWidth, clientHeight);
}

// Without a window, the frame comes from the styles the window would be created with, with no
// menu.
SIZE TCustomForm::SystemWindowSizeForClient(int clientWidth, int clientHeight) {
    TCreateParams params;
    CreateParams(params);
    RECT r{0, 0, clientWidth, clientHeight};
    AdjustWindowRectEx(&r, params.Style, FALSE, params.ExStyle);
    return {r.right - r.left, r.bottom - r.top};
}

RECT TCustomForm::ClientRect() const {
    if (HandleAllocated()) return TWinControl::ClientRect();
    // The frame is measured around an empty client area. For example, a 16 × 38 frame on a 320 ×
    // 240 form leaves 304 × 202.
    const SIZE frame = const_cast<TCustomForm*>(this)->SystemWindowSizeForClient(0, 0);
    return {0, 0, Width() - frame.cx, Height() - frame.cy};
}

int TCustomForm::ScreenTextHeight() const {
    const ScreenDC screen;
    // The form's own font is measured in a screen device context; tmHeight is the full character
    // cell height.
    const SelectedObject selected(screen.DC(), Font()->Handle());
    TEXTMETRICW metrics = {};
    GetTextMetricsW(screen.DC(), &metrics);
    return metrics.tmHeight;
}

// A screen whose text is taller or shorter than the form was designed with
// gets every control, and the client area, scaled by the same ratio.
void TCustomForm::ScaleForTextHeight() {
    // A TextHeight of zero or below means the form asks for no scaling.
    if (FTextHeight <= 0) return;
    const int screenHeight = ScreenTextHeight();
    if (screenHeight == FTextHeight || screenHeight <= 0) return;
    // For example, designed at 13 on a screen giving 16: a child at Left 130 moves to 160, and a
    // stored ClientWidth of 400 becomes 492.
    for (int i = 0; i < ControlCount(); ++i) Controls(i)->ChangeScale(screenHeight, FTextHeight);
    if (FClientWidth >= 0) FClientWidth = MulDiv(FClientWidth, screenHeight, FTextHeight);
    if (FClientHeight >= 0) FClientHeight = MulDiv(FClientHeight, screenHeight, FTextHeight);
    // Matching the screen afterwards makes a second call do nothing.
    FTextHeight = screenHeight;
}

void TCustomForm::ReadingFinished() {
    ScaleForTextHeight();
    // -1 marks a size not stored. When only one is given, the other keeps the current client size.
    if (FClientWidth >= 0 || FClientHeight >= 0) {
        const RECT client = ClientRect();
        ApplyClientSize(FClientWidth >= 0 ? FClientWidth : client.right,
                        FClientHeight >= 0 ? FClientHeight : client.bottom);
        // Reset so the stored size is not applied again.
        FClientWidth = FClientHeight = -1;
    }
}

void TCustomForm::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    // This overwrites whatever the base put in Style and ExStyle; only its other fields survive.
    params.Style = WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    params.ExStyle = 0;
    switch (FBorderStyle) {
    case TFormBorderStyle::bsNone: params.Style |= WS_POPUP; break;
    case TFormBorderStyle::bsSingle:
    case TFormBorderStyle::bsToolWindow: params.Style |= WS_CAPTION | WS_BORDER; break;
    case TFormBorderStyle::bsSizeable:
    case TFormBorderStyle::bsSizeToolWin: params.Style |= WS_CAPTION | WS_THICKFRAME; break;
    case TFormBorderStyle::bsDialog:
        params.Style |= WS_POPUP | WS_CAPTION;
        params.ExStyle |= WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE;
        break;
    }
    if (FBorderStyle == TFormBorderStyle::bsToolWindow || FBorderStyle == TFormBorderStyle::bsSizeToolWin)
        params.ExStyle |= WS_EX_TOOLWINDOW;
    if (FFormStyle == TFormStyle::fsStayOnTop) params.ExStyle |= WS_EX_TOPMOST;
    // Without a border or a system menu there are no caption buttons. Dialogs get a system menu
    // but never minimize or maximize boxes.
    if (FBorderStyle != TFormBorderStyle::bsNone && FBorderIcons.Contains(TBorderIcon::biSystemMenu)) {
        params.Style |= WS_SYSMENU;
        if (FBorderStyle != TFormBorderStyle::bsDialog) {
            if (FBorderIcons.Contains(TBorderIcon::biMinimize)) params.Style |= WS_MINIMIZEBOX;
            if (FBorderIcons.Contains(TBorderIcon::biMaximize)) params.Style |= WS_MAXIMIZEBOX;
        }
    }
    // The application's window owns every form, so the program has one taskbar button.
    params.WndParent = Application ? Application->Handle() : nullptr;
}

void TCustomForm::HandleCreated() {
    // The form's own icon comes first. A dialog without one gets no icon rather than the
    // application's.
    if (HICON icon = FIcon->Handle())
        SendMessageW(Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
    else if (FBorderStyle != TFormBorderStyle::bsDialog && Application)
        SendMessageW(Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(Application->Icon()));
}

// The work area's centre, halves rounded toward zero, never left of or above the virtual desktop.
void TCustomForm::PlaceOnFirstShow() {
    // For example, a work area 1920 wide and a form 500 wide give a left edge of 710. Other
    // positions leave the bounds as stored.
    if (FPosition == TPosition::poScreenCenter) {
        RECT work;
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
        const int left =
            std::max<int>(work.left + (work.right - work.left - Width()) / 2, GetSystemMetrics(SM_XVIRTUALSCREEN));
        const int top =
            std::max<int>(work.top + (work.bottom - work.top - Height()) / 2, GetSystemMetrics(SM_YVIRTUALSCREEN));
        SetBounds(left, top, Width(), Height());
    }
    // Cleared after the first showing, so later showings keep wherever the form was moved.
    FPosition = TPosition::poDesigned;
}

void TCustomForm::VisibleChanged() {
    if (!Visible()) {
        // Read before UpdateShowing hides the window, so OnHide fires only for a form that was on
        // screen.
        const bool wasShown = HandleAllocated() && IsWindowVisible(Handle());
        UpdateShowing();
        if (Application) Application->UpdateVisible();
        // The handler may free the form: nothing follows it.
        if (wasShown && FOnHide) FOnHide(this);
        return;
    }
    // The window must exist before placement and ShowWindow use its handle.
    HandleNeeded();
    PlaceOnFirstShow();
    if (Application) {
        Application->UpdateVisible();
        // A minimized program shows only its taskbar button; restoring it brings the form up.
        if (Application->Minimized()) return;
    }
    ShowWindow(Handle(), FWindowState == TWindowState::wsMaximized   ? SW_SHOWMAXIMIZED
                         : FWindowState == TWindowState::wsMinimized ? SW_SHOWMINIMIZED
                                                                     : SW_SHOWNORMAL);
}

TModalResult TCustomForm::ShowModal() {
    // Refuses a second modal loop on the same form, and any form already showing.
    if (Visible() || FModal) throw classes::EInvalidOperation("Cannot make a visible window modal");
    // Cancelling the capture stops a drag in progress elsewhere from carrying on behind the modal
    // form.
    if (GetCapture()) SendMessageW(GetCapture(), WM_CANCELMODE, 0, 0);
    ReleaseCapture();
    FModal = true;
    FModalResult = mrNone;
    // Spans the whole modal loop and ends when ShowModal returns or throws.
    TaskWindows disabled(Handle());
    try {
        Show();
        SetActiveWindow(Handle());
        // The loop ends when Close sets mrCancel, when something else sets a result, or when the
        // application terminates.
        while (FModalResult == mrNone) {
            Application->HandleMessage();
            if (Application->Terminated()) FModalResult = mrCancel;
        }
    } catch (...) {
        // On an exception the modal state is cleared and the form hidden before rethrowing, so it
        // can be shown modally again.
        FModal = false;
        Hide();
        throw;
    }
    FModal = false;
    Hide();
    return FModalResult;
}

void TCustomForm::Close() {
    // A modal form's Close skips CloseQuery; setting mrCancel ends the loop, and ShowModal hides
    // the form.
    if (FModal) {
        FModalResult = mrCancel;
        return;
    }
    if (!CloseQuery()) return;
    // Closing the main form ends the application; any other form is only hidden, not freed.
    if (Application && Application->MainForm() == this)
        Application->Terminate();
    else
        Hide();
}

void TCustomForm::WndProc(TMessage& message) {
    switch (message.Msg) {
    // WM_CLOSE goes through Close instead of the default handling.
    case WM_CLOSE: return Close();
    case WM_SIZE: return OnSize(message);
    case WM_SYSCOMMAND:
        // The main form's minimize button minimizes the whole program, taskbar button included.
        if ((message.WParam & 0xFFF0) == SC_MINIMIZE && Application && Application->MainForm() == this)
            return Application->Minimize();
        return TWinControl::WndProc(message);
    default: return TWinControl::WndProc(message);
    }
}

// Windows maximizes, minimizes and restores a window from its caption, its
// system menu and the keyboard too; the state follows what the shown window
// reports. A hidden window is sized without a state of its own to report.
void TCustomForm::OnSize(TMessage& message) {
    if (IsWindowVisible(Handle())) {
        switch (message.WParam) {
        case SIZE_MAXIMIZED: FWindowState = TWindowState::wsMaximized; break;
        case SIZE_MINIMIZED: FWindowState = TWindowState::wsMinimized; break;
        case SIZE_RESTORED: FWindowState = TWindowState::wsNormal; break;
        }
    }
    TWinControl::WndProc(message);
}

TCustomForm* GetParentForm(TControl* control) {
    while (control && control->Parent()) control = control->Parent();
    return dynamic_cast<TCustomForm*>(control);
}

}  // namespace vcl
