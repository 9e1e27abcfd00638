// Windowed controls: a control with a window of its own, which holds child
// controls. Each class gets a window class of its own name; a class may build
// on a standard Windows control by naming it as its base class. Messages go
// through WndProc, a virtual chain of typed handlers, and what a class leaves
// unhandled goes to DefaultHandler.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "Control.h"
#include "GdiHandles.h"

namespace vcl {

struct TMessage {
    UINT Msg;
    WPARAM WParam;
    LPARAM LParam;
    LRESULT Result;
};

struct TCreateParams {
    std::wstring Caption;
    DWORD Style = 0;
    DWORD ExStyle = 0;
    int X = 0, Y = 0, Width = 0, Height = 0;
    HWND WndParent = nullptr;
    UINT ClassStyle = CS_DBLCLKS;
    std::wstring WinClassName;           // the window class registered for this control's class
    const wchar_t* BaseClass = nullptr;  // a standard window class to build on, or none
};

// A windowed control that implements this hears of every message that the
// top-level window it lies on (its form) has handled, for as long as it has
// a window of its own: a control can follow what happens to its form
// without the form knowing the control's class.
class IFormMessageObserver {
public:
    virtual void FormMessageHandled(const TMessage& message) = 0;

protected:
    ~IFormMessageObserver() = default;
};

class TWinControl : public TControl {
public:
    DECLARE_CLASS_INFO()
    explicit TWinControl(TComponent* owner);
    ~TWinControl() override;

    HWND Handle();
    bool HandleAllocated() const { return FHandle != nullptr; }
    void HandleNeeded() { Handle(); }
    void DestroyHandle();
    // The control whose window this is, or null.
    static TWinControl* FindControl(HWND window);

    // The child controls in their order: the last lies on top of the others.
    int ControlCount() const { return static_cast<int>(FControls.size()); }
    TControl* Controls(int index) const { return FControls.at(static_cast<size_t>(index)); }
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);
    // Places the aligned children along the edges of the client area, in child order.
    void AlignControls();
    // Scales the control, then its children.
    void ChangeScale(int multiplier, int divisor) override;

    int TabOrder() const { return FTabOrder; }
    void SetTabOrder(int value) { FTabOrder = value; }
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool value) { FTabStop = value; }
    bool Focused() const;
    void SetFocus();
    // Whether the control can take the focus: it and every control it lies on are shown and enabled.
    bool CanFocus() const;
    // The control after (or before) `current` in the tab order of the
    // controls inside this one, going round; each control is followed by the
    // controls inside it, and siblings come in the order of their TabOrder.
    // Only a control that can take the focus counts, and with checkTabStop
    // only a tab stop. Null when no control but `current` does.
    TWinControl* FindNextControl(const TWinControl* current, bool forward, bool checkTabStop) const;
    // Gives the focus to the control that FindNextControl finds, if any.
    void SelectNext(const TWinControl* current, bool forward, bool checkTabStop);

    RECT ClientRect() const override;
    void Invalidate() override;
    // Repaints only this part of the client area.
    void InvalidateArea(const RECT& area);
    // A brush of the control's colour, for painting its background.
    HBRUSH Brush();
    LRESULT Perform(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);

    virtual void WndProc(TMessage& message);
    void DefaultHandler(TMessage& message);
    // Handles a dialog key (Enter, Esc) for the form that holds the focus; true when used.
    virtual bool DialogKey(WPARAM key);

protected:
    virtual void CreateParams(TCreateParams& params);
    virtual void CreateWnd();
    virtual void DestroyWnd();
    // Called when the window exists, before its children are made.
    virtual void HandleCreated() {}
    // Paints the client area; the default fills it with the control's colour.
    virtual void Paint(HDC dc);

    void BoundsChanged() override;
    void VisibleChanged() override;
    void EnabledChanged() override;
    void TextChanged() override;
    void FontChanged() override;
    void ColorChanged() override;

    // The window's own visibility; forms decide it themselves.
    virtual bool ShowingWindow() const { return Visible(); }
    void UpdateShowing();

private:
    friend class TControl;
    void AttachWindow(HWND window);
    void ObserveFormMessages();
    void StopObservingFormMessages();
    void TellFormMessageObservers(const TMessage& message);
    void CreateChildHandles();
    void AddTabOrder(std::vector<TWinControl*>& list) const;
    void BringChildToFront(TControl& control);
    void PlaceInChildOrder();
    HWND PrecedingWindow(const TControl& control) const;
    void OnPaint(TMessage& message);
    void OnEraseBackground(TMessage& message);
    void OnWindowPosChanged(TMessage& message);
    void OnCommand(TMessage& message);
    void OnControlColor(TMessage& message);
    void OnNcDestroy(TMessage& message);
    static LRESULT CALLBACK WindowProcedure(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);
    static std::wstring RegisterWindowClass(TCreateParams& params);

    HWND FHandle = nullptr;
    OwnedBrush FBrush;
    WNDPROC FDefWindowProc = nullptr;
    std::vector<TControl*> FControls;
    // The controls observing this top-level window's messages, and the window this one observes.
    std::vector<TWinControl*> FFormMessageObservers;
    TWinControl* FObservedForm = nullptr;
    int FTabOrder = -1;
    bool FTabStop = false;
    bool FSyncingBounds = false;
};

}  // namespace vcl
