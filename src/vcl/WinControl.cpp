#include "WinControl.h"

#include <algorithm>
#include <climits>
#include <map>

#include "Application.h"
#include "ClassInfo.h"
#include "FrameworkMessages.h"
#include "PaintBuffer.h"
#include "Properties.h"
#include "WideStrings.h"

namespace vcl {

namespace {

// The control whose window is being made: its first messages arrive before
// CreateWindowEx returns, so the window procedure looks here for its owner.
thread_local TWinControl* CreationControl = nullptr;

std::map<std::wstring, WNDPROC>& BaseProcedures() {
    static std::map<std::wstring, WNDPROC> procedures;
    return procedures;
}

}  // namespace

const classes::TClassInfo& TWinControl::StaticClassInfo() {
    using namespace classes;
    static const TClassInfo info = [] {
        TClassInfo c("TWinControl", &TControl::StaticClassInfo());
        c.Add(IntegerProperty("TabOrder", &TWinControl::SetTabOrder));
        c.Add(BooleanProperty("TabStop", &TWinControl::SetTabStop));
        return c;
    }();
    return info;
}

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

TWinControl::~TWinControl() {
    Destroying();
    // Owned components go first, while this control still is one: they may lie on it.
    DestroyComponents();
    while (!FControls.empty()) FControls.back()->SetParent(nullptr);
    DestroyHandle();
}

TWinControl* TWinControl::FindControl(HWND window) {
    return window ? reinterpret_cast<TWinControl*>(GetWindowLongPtrW(window, GWLP_USERDATA)) : nullptr;
}

std::wstring TWinControl::RegisterWindowClass(TCreateParams& params) {
    auto& procedures = BaseProcedures();
    if (procedures.contains(params.WinClassName)) return params.WinClassName;
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof wc;
    if (params.BaseClass) {
        if (!GetClassInfoExW(nullptr, params.BaseClass, &wc))
            throw classes::EOutOfResources("Cannot find window class " + Narrow(params.BaseClass));
        wc.cbSize = sizeof wc;
    } else {
        wc.lpfnWndProc = DefWindowProcW;
        wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // the arrow
        wc.style = params.ClassStyle;
    }
    procedures[params.WinClassName] = wc.lpfnWndProc;
    wc.lpfnWndProc = WindowProcedure;
    wc.hInstance = instance;
    wc.lpszClassName = params.WinClassName.c_str();
    wc.hbrBackground = nullptr;
    if (!RegisterClassExW(&wc)) throw classes::EOutOfResources("Cannot register window class");
    return params.WinClassName;
}

void TWinControl::CreateParams(TCreateParams& params) {
    params.Caption = Widen(Caption());
    params.Style = WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    if (Visible()) params.Style |= WS_VISIBLE;
    if (!Enabled()) params.Style |= WS_DISABLED;
    if (FTabStop) params.Style |= WS_TABSTOP;
    params.X = Left();
    params.Y = Top();
    params.Width = Width();
    params.Height = Height();
    params.WndParent = Parent() ? Parent()->Handle() : nullptr;
    params.WinClassName = Widen(ClassName());
}

void TWinControl::CreateWnd() {
    TCreateParams params;
    CreateParams(params);
    RegisterWindowClass(params);
    FDefWindowProc = BaseProcedures()[params.WinClassName];
    CreationControl = this;
    HWND window = CreateWindowExW(params.ExStyle, params.WinClassName.c_str(), params.Caption.c_str(), params.Style,
                                  params.X, params.Y, params.Width, params.Height, params.WndParent, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
    CreationControl = nullptr;
    if (!window) throw classes::EOutOfResources("Error creating window for " + Name());
    if (!FHandle) AttachWindow(window);
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(Font()->Handle()), FALSE);
}

void TWinControl::AttachWindow(HWND window) {
    FHandle = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

HWND TWinControl::Handle() {
    if (!FHandle) {
        if (Parent()) Parent()->HandleNeeded();
        if (!FHandle) {
            CreateWnd();
            PlaceInChildOrder();
            ObserveFormMessages();
            HandleCreated();
            CreateChildHandles();
        }
    }
    return FHandle;
}

// A window made later than its siblings' (after a change of parent, say)
// still lies where its control is in the child order: just below the window
// of the next control that has one.
void TWinControl::PlaceInChildOrder() {
    if (Parent())
        SetWindowPos(FHandle, Parent()->PrecedingWindow(*this), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

HWND TWinControl::PrecedingWindow(const TControl& control) const {
    auto it = std::find(FControls.begin(), FControls.end(), &control);
    if (it != FControls.end()) ++it;
    for (; it != FControls.end(); ++it)
        if (auto* child = dynamic_cast<TWinControl*>(*it); child && child->FHandle) return child->FHandle;
    return HWND_TOP;
}

void TWinControl::BringChildToFront(TControl& control) {
    std::erase(FControls, &control);
    FControls.push_back(&control);
    if (auto* child = dynamic_cast<TWinControl*>(&control); child && child->FHandle)
        SetWindowPos(child->FHandle, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TWinControl::ObserveFormMessages() {
    if (!dynamic_cast<IFormMessageObserver*>(this)) return;
    TWinControl* form = this;
    while (form->Parent()) form = form->Parent();
    if (form == this) return;
    FObservedForm = form;
    form->FFormMessageObservers.push_back(this);
}

// Runs when the window goes, so also while the control is being destroyed.
void TWinControl::StopObservingFormMessages() {
    if (!FObservedForm) return;
    std::erase(FObservedForm->FFormMessageObservers, this);
    FObservedForm = nullptr;
}

// An observer may end another's observing, or its own, while it hears of the
// message. One being destroyed is still on the list until its window goes,
// but no longer an observer: the cast leaves it out.
void TWinControl::TellFormMessageObservers(const TMessage& message) {
    if (FFormMessageObservers.empty()) return;
    const std::vector<TWinControl*> observers = FFormMessageObservers;
    for (TWinControl* control : observers)
        if (std::ranges::find(FFormMessageObservers, control) != FFormMessageObservers.end())
            if (auto* observer = dynamic_cast<IFormMessageObserver*>(control)) observer->FormMessageHandled(message);
}

void TWinControl::CreateChildHandles() {
    for (TControl* control : FControls)
        if (auto* child = dynamic_cast<TWinControl*>(control)) child->HandleNeeded();
}

void TWinControl::DestroyHandle() {
    if (!FHandle) return;
    for (TControl* control : FControls)
        if (auto* child = dynamic_cast<TWinControl*>(control)) child->DestroyHandle();
    DestroyWnd();
}

void TWinControl::DestroyWnd() {
    HWND window = FHandle;
    DestroyWindow(window);
    FHandle = nullptr;
}

void TWinControl::InsertControl(TControl* control) {
    FControls.push_back(control);
    control->FParent = this;
    control->ParentFontChanged();
    if (auto* child = dynamic_cast<TWinControl*>(control); child && FHandle) child->HandleNeeded();
    AlignControls();
}

void TWinControl::RemoveControl(TControl* control) {
    if (auto* child = dynamic_cast<TWinControl*>(control)) child->DestroyHandle();
    std::erase(FControls, control);
    control->FParent = nullptr;
    AlignControls();
}

void TWinControl::AlignControls() {
    RECT area = ClientRect();
    for (TAlign align : {TAlign::alTop, TAlign::alBottom, TAlign::alLeft, TAlign::alRight, TAlign::alClient}) {
        for (TControl* c : FControls) {
            if (c->Align() != align || !c->Visible()) continue;
            const int w = c->Width(), h = c->Height();
            switch (align) {
            case TAlign::alTop:
                c->SetBounds(area.left, area.top, area.right - area.left, h);
                area.top += h;
                break;
            case TAlign::alBottom:
                c->SetBounds(area.left, area.bottom - h, area.right - area.left, h);
                area.bottom -= h;
                break;
            case TAlign::alLeft:
                c->SetBounds(area.left, area.top, w, area.bottom - area.top);
                area.left += w;
                break;
            case TAlign::alRight:
                c->SetBounds(area.right - w, area.top, w, area.bottom - area.top);
                area.right -= w;
                break;
            case TAlign::alClient:
                c->SetBounds(area.left, area.top, area.right - area.left, area.bottom - area.top);
                break;
            case TAlign::alNone: break;
            }
        }
    }
}

void TWinControl::ChangeScale(int multiplier, int divisor) {
    TControl::ChangeScale(multiplier, divisor);
    for (TControl* control : FControls) control->ChangeScale(multiplier, divisor);
}

RECT TWinControl::ClientRect() const {
    RECT r{0, 0, Width(), Height()};
    if (FHandle) GetClientRect(FHandle, &r);
    return r;
}

bool TWinControl::Focused() const { return FHandle && GetFocus() == FHandle; }

void TWinControl::SetFocus() {
    if (HWND window = Handle()) ::SetFocus(window);
}

bool TWinControl::CanFocus() const {
    for (const TControl* control = this; control; control = control->Parent())
        if (!control->Visible() || !control->Enabled()) return false;
    return true;
}

// A control that was never given a place in the tab order follows those that were.
void TWinControl::AddTabOrder(std::vector<TWinControl*>& list) const {
    std::vector<TWinControl*> children;
    for (TControl* control : FControls)
        if (auto* child = dynamic_cast<TWinControl*>(control)) children.push_back(child);
    auto place = [](const TWinControl* c) { return c->FTabOrder < 0 ? INT_MAX : c->FTabOrder; };
    std::stable_sort(children.begin(), children.end(),
                     [place](const TWinControl* a, const TWinControl* b) { return place(a) < place(b); });
    for (TWinControl* child : children) {
        list.push_back(child);
        child->AddTabOrder(list);
    }
}

TWinControl* TWinControl::FindNextControl(const TWinControl* current, bool forward, bool checkTabStop) const {
    std::vector<TWinControl*> list;
    AddTabOrder(list);
    const int count = static_cast<int>(list.size());
    const auto at = std::find(list.begin(), list.end(), current);
    // From outside the list, going forward starts at the first control and going back at the last.
    const int start = at != list.end() ? static_cast<int>(at - list.begin()) : forward ? -1 : count;
    for (int k = 1; k <= count; ++k) {
        TWinControl* candidate = list[static_cast<size_t>(((start + (forward ? k : -k)) % count + count) % count)];
        if (candidate != current && candidate->CanFocus() && (!checkTabStop || candidate->FTabStop)) return candidate;
    }
    return nullptr;
}

void TWinControl::SelectNext(const TWinControl* current, bool forward, bool checkTabStop) {
    if (TWinControl* next = FindNextControl(current, forward, checkTabStop)) next->SetFocus();
}

void TWinControl::Invalidate() {
    if (FHandle) InvalidateRect(FHandle, nullptr, TRUE);
}

void TWinControl::InvalidateArea(const RECT& area) {
    if (FHandle && !IsRectEmpty(&area)) InvalidateRect(FHandle, &area, TRUE);
}

LRESULT TWinControl::Perform(UINT msg, WPARAM wParam, LPARAM lParam) {
    TMessage message{msg, wParam, lParam, 0};
    WndProc(message);
    return message.Result;
}

void TWinControl::BoundsChanged() {
    if (FSyncingBounds) return;
    // Without a window there is no message to say the size changed: lay the children out now.
    if (!FHandle) return AlignControls();
    SetWindowPos(FHandle, nullptr, Left(), Top(), Width(), Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

void TWinControl::UpdateShowing() {
    if (FHandle && ShowingWindow() != static_cast<bool>(IsWindowVisible(FHandle)))
        ShowWindow(FHandle, ShowingWindow() ? SW_SHOW : SW_HIDE);
}

// A window is made when it is first needed; until then a change of
// visibility is data that the window, once made, follows. A control shown on
// a parent that has a window needs its own at once.
void TWinControl::VisibleChanged() {
    if (ShowingWindow() && (!Parent() || Parent()->HandleAllocated())) HandleNeeded();
    UpdateShowing();
}

void TWinControl::EnabledChanged() {
    if (FHandle) EnableWindow(FHandle, Enabled());
}

void TWinControl::TextChanged() {
    if (FHandle) SetWindowTextW(FHandle, Widen(Caption()).c_str());
}

void TWinControl::FontChanged() {
    if (FHandle) SendMessageW(FHandle, WM_SETFONT, reinterpret_cast<WPARAM>(Font()->Handle()), TRUE);
    for (TControl* c : FControls) c->ParentFontChanged();
}

HBRUSH TWinControl::Brush() {
    if (!FBrush) FBrush = SolidBrush(ColorToRGB(Color()));
    return FBrush.Get();
}

void TWinControl::ColorChanged() {
    FBrush.Reset();
    Invalidate();
}

void TWinControl::Paint(HDC dc) {
    RECT r = ClientRect();
    FillRect(dc, &r, Brush());
}

bool TWinControl::DialogKey(WPARAM key) {
    for (TControl* c : FControls)
        if (auto* child = dynamic_cast<TWinControl*>(c); child && child->Visible() && child->Enabled())
            if (child->DialogKey(key)) return true;
    return false;
}

void TWinControl::WndProc(TMessage& message) {
    switch (message.Msg) {
    case WM_PAINT: return OnPaint(message);
    case WM_PRINTCLIENT: return OnPaint(message);
    case WM_ERASEBKGND: return OnEraseBackground(message);
    case WM_WINDOWPOSCHANGED: return OnWindowPosChanged(message);
    case WM_COMMAND: return OnCommand(message);
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: return OnControlColor(message);
    case WM_NCDESTROY: return OnNcDestroy(message);
    default: return DefaultHandler(message);
    }
}

void TWinControl::DefaultHandler(TMessage& message) {
    message.Result = CallWindowProcW(FDefWindowProc ? FDefWindowProc : DefWindowProcW, FHandle, message.Msg,
                                     message.WParam, message.LParam);
}

// Windows built on a standard control paint themselves; ours paint through Paint, double-buffered.
void TWinControl::OnPaint(TMessage& message) {
    if (FDefWindowProc != DefWindowProcW) return DefaultHandler(message);
    if (message.Msg == WM_PRINTCLIENT) {
        Paint(reinterpret_cast<HDC>(message.WParam));
        return;
    }
    const PaintDC painting(FHandle);
    const PaintBuffer buffer(painting.DC(), ClientRect());
    Paint(buffer.DC());
}

void TWinControl::OnEraseBackground(TMessage& message) {
    if (FDefWindowProc != DefWindowProcW) return DefaultHandler(message);
    message.Result = 1;
}

// The control's bounds and its children's places follow the window before
// Windows sends WM_SIZE and WM_MOVE from the default handling, so that those
// messages, and whoever hears of them, find the new layout.
void TWinControl::OnWindowPosChanged(TMessage& message) {
    RECT r;
    GetWindowRect(FHandle, &r);
    if (HWND parent = GetParent(FHandle); parent && (GetWindowLongW(FHandle, GWL_STYLE) & WS_CHILD))
        MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&r), 2);
    FSyncingBounds = true;
    SetBounds(r.left, r.top, r.right - r.left, r.bottom - r.top);
    FSyncingBounds = false;
    AlignControls();
    DefaultHandler(message);
}

// Commands from standard child controls go back to the control that sent them.
void TWinControl::OnCommand(TMessage& message) {
    if (TWinControl* child = FindControl(reinterpret_cast<HWND>(message.LParam)); child && child != this)
        message.Result = child->Perform(CN_COMMAND, message.WParam, message.LParam);
    else
        DefaultHandler(message);
}

// Standard child controls draw with their own control's font colour and colour.
void TWinControl::OnControlColor(TMessage& message) {
    TWinControl* child = FindControl(reinterpret_cast<HWND>(message.LParam));
    if (!child) return DefaultHandler(message);
    HDC dc = reinterpret_cast<HDC>(message.WParam);
    SetTextColor(dc, ColorToRGB(child->Font()->Color()));
    SetBkColor(dc, ColorToRGB(child->Color()));
    message.Result = reinterpret_cast<LRESULT>(child->Brush());
}

void TWinControl::OnNcDestroy(TMessage& message) {
    StopObservingFormMessages();
    DefaultHandler(message);
    SetWindowLongPtrW(FHandle, GWLP_USERDATA, 0);
    FHandle = nullptr;
}

LRESULT CALLBACK TWinControl::WindowProcedure(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    TWinControl* control = FindControl(window);
    if (!control && CreationControl) {
        control = CreationControl;
        CreationControl = nullptr;
        control->AttachWindow(window);
    }
    if (!control) return DefWindowProcW(window, msg, wParam, lParam);
    TMessage message{msg, wParam, lParam, 0};
    // No exception may unwind through Windows: it goes to the application's handling here.
    try {
        control->WndProc(message);
        // The message may have freed the control, and with it the window's link to it.
        if (FindControl(window) == control) control->TellFormMessageObservers(message);
    } catch (...) {
        Application->HandleException(control);
    }
    return message.Result;
}

}  // namespace vcl
