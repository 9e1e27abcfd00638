// What the pointer does to a control, kept in one place for every control of
// the pack: the part under the pointer (hot), the part a held button went down
// on (pressed), the capture that brings the release back to the control, the
// leave tracking that ends the hot look, and the drag threshold that turns a
// held press into a drag. A control names its parts, says which part lies at a
// point and reacts to what it is told; it keeps none of this state itself.
#pragma once

#include <windows.h>

#include <optional>

#include "WinControl.h"

namespace pack {

// The mouse buttons a control counts as presses, combined with |.
enum PointerButton : unsigned { pbLeft = 1, pbRight = 2, pbMiddle = 4 };

struct PointerOptions {
    unsigned Buttons = pbLeft;
    // A double-click message is the second press of a double click; a control
    // that gives that press no meaning of its own leaves it out.
    bool DoubleClickPresses = true;
    // A held press that moves more than DragThreshold pixels becomes a drag.
    bool Drags = false;
    // The control stays hot while the pointer is over one of its child windows.
    bool HotOverChildren = false;
};

// Further from the point pressed than this, horizontally or vertically, a held press becomes a drag.
constexpr int DragThreshold = 5;

// What a control tells its pointer state and hears from it. `Part` is the
// control's own name for a part of itself, compared with ==; Part{} is no part.
template <class Part>
class PointerClient {
public:
    // The part at a point of the client area, or Part{}.
    virtual Part PartAt(POINT point) const = 0;
    // Whether a press on the part is held until its release, where it may
    // become a click or a drag. Presses on other parts are left to the control.
    virtual bool Pressable(const Part& part) const { return !(part == Part{}); }
    // Whether a held press on the part becomes a drag when it moves beyond
    // the threshold, for a control whose options allow drags.
    virtual bool Draggable(const Part&) const { return true; }
    virtual void HotChanged(const Part& from, const Part& to) = 0;
    virtual void PressedChanged(const Part& from, const Part& to) = 0;
    // A press and release of the same button on the same part. Raised last:
    // the control may be freed by it.
    virtual void Clicked(const Part& part) = 0;
    // The held press ended with its button's release over `under` (Part{}
    // outside the control); a click when that is the part pressed. A control
    // that gives a release elsewhere a meaning of its own answers here. Raised
    // last: the control may be freed by it.
    virtual void Released(const Part& pressed, const Part& under) {
        if (under == pressed) Clicked(pressed);
    }
    // A held press moved beyond the drag threshold; the press has ended
    // without a click. Raised last: the control may be freed by it.
    virtual void DragStarted(const Part&, POINT /*pressedAt*/) {}

protected:
    ~PointerClient() = default;
};

// Mouse messages as the pointer state reads them.
struct PointerEvent {
    enum Kind { Press, Release, Move, Leave, CaptureLost, Poll } What;
    unsigned Button = 0;  // a PointerButton, for presses and releases
    bool DoubleClick = false;
    POINT Point{};
};

// The event a message carries for the window, if it is one.
std::optional<PointerEvent> ReadPointerEvent(const vcl::TMessage& message, HWND window);
bool BeyondDragThreshold(POINT pressedAt, POINT now);
// Asks Windows to post WM_MOUSELEAVE when the pointer leaves the window.
void TrackPointerLeave(HWND window);
// Whether the pointer is over one of the window's child windows.
bool PointerOverChildOf(HWND window);
// While the pointer is over a child window its leaving is watched by polling.
void StartChildPoll(HWND window);
void StopChildPoll(HWND window);

template <class Part>
class PointerState {
public:
    PointerState(vcl::TWinControl& control, PointerClient<Part>& client, PointerOptions options = {})
        : FControl(control), FClient(client), FOptions(options) {}
    PointerState(const PointerState&) = delete;
    PointerState& operator=(const PointerState&) = delete;

    const Part& Hot() const { return FHot; }
    bool Pressing() const { return FPressButton != 0; }
    // The part shows pressed: the press is held on it and the pointer is on it.
    bool Down(const Part& part) const { return Pressing() && FPressed == part && FHot == part; }

    // Handles the control's mouse messages. True when the message was used:
    // the control then returns at once and touches nothing of itself, as a
    // click or a drag may have freed it.
    bool Handle(const vcl::TMessage& message) {
        if (!FControl.HandleAllocated()) return false;
        const std::optional<PointerEvent> event = ReadPointerEvent(message, FControl.Handle());
        if (!event) return false;
        switch (event->What) {
        case PointerEvent::Press: return OnPress(*event);
        case PointerEvent::Release: return OnRelease(*event);
        case PointerEvent::Move: OnMove(event->Point); return true;
        case PointerEvent::Leave: OnLeave(); return true;
        case PointerEvent::CaptureLost: CancelPress(); return true;
        case PointerEvent::Poll: OnPoll(); return true;
        }
        return false;
    }

    // Forgets the press and the hot part, as when the control is disabled.
    void Reset() {
        CancelPress();
        SetHot(Part{});
    }

private:
    Part PartAt(POINT point) const {
        const RECT client = FControl.ClientRect();
        return PtInRect(&client, point) ? FClient.PartAt(point) : Part{};
    }

    void SetHot(const Part& part) {
        if (part == FHot) return;
        const Part previous = FHot;
        FHot = part;
        FClient.HotChanged(previous, part);
    }

    // The press is forgotten before the capture goes, so the capture's loss is not taken for a cancel.
    Part EndPress() {
        const Part pressed = FPressed;
        FPressed = Part{};
        FPressButton = 0;
        if (GetCapture() == FControl.Handle()) ReleaseCapture();
        return pressed;
    }

    void CancelPress() {
        if (!Pressing()) return;
        FClient.PressedChanged(EndPress(), Part{});
    }

    bool OnPress(const PointerEvent& event) {
        if (!(event.Button & FOptions.Buttons) || (event.DoubleClick && !FOptions.DoubleClickPresses)) return false;
        if (Pressing()) return true;  // another button is held: the first press owns the gesture
        const Part part = PartAt(event.Point);
        SetHot(part);
        if (!FClient.Pressable(part)) return false;
        FPressButton = event.Button;
        FPressedAt = event.Point;
        FPressed = part;
        SetCapture(FControl.Handle());
        FClient.PressedChanged(Part{}, part);
        return true;
    }

    bool OnRelease(const PointerEvent& event) {
        if (!Pressing() || event.Button != FPressButton) return false;
        const Part under = PartAt(event.Point);
        const Part pressed = EndPress();
        FClient.PressedChanged(pressed, Part{});
        SetHot(under);
        FClient.Released(pressed, under);
        return true;
    }

    void OnMove(POINT point) {
        if (FPolling) {
            FPolling = false;
            StopChildPoll(FControl.Handle());
        }
        if (!FTrackingLeave) {
            TrackPointerLeave(FControl.Handle());
            FTrackingLeave = true;
        }
        SetHot(PartAt(point));
        if (!Pressing() || !FOptions.Drags || !FClient.Draggable(FPressed) || !BeyondDragThreshold(FPressedAt, point))
            return;
        const POINT pressedAt = FPressedAt;
        const Part dragged = EndPress();
        FClient.PressedChanged(dragged, Part{});
        FClient.DragStarted(dragged, pressedAt);
    }

    // While a press is held the capture brings every move, in or out, so only the moves decide.
    void OnLeave() {
        FTrackingLeave = false;
        if (Pressing()) return;
        if (FOptions.HotOverChildren && PointerOverChildOf(FControl.Handle())) {
            FPolling = true;
            StartChildPoll(FControl.Handle());
            return;
        }
        SetHot(Part{});
    }

    void OnPoll() {
        if (PointerOverChildOf(FControl.Handle())) return;
        FPolling = false;
        StopChildPoll(FControl.Handle());
        // Back over the control itself, its next move says which part is hot.
        SetHot(Part{});
    }

    vcl::TWinControl& FControl;
    PointerClient<Part>& FClient;
    const PointerOptions FOptions;
    Part FHot{}, FPressed{};
    unsigned FPressButton = 0;
    POINT FPressedAt{};
    bool FTrackingLeave = false, FPolling = false;
};

}  // namespace pack
