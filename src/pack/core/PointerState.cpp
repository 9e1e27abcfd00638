/*
 * Turns window messages into the pointer events that PointerState acts on, and wraps the Windows
 * calls it needs for leave tracking and for watching child windows. Presses, double-clicks and
 * releases carry their button and the client point packed in LParam. Moves carry only the point,
 * and the other events carry only their kind.
 */
#include "core/PointerState.h"

#include <windowsx.h>

#include <cstdlib>

namespace pack {

namespace {

// The timer that watches the pointer while it is over a child window.
constexpr UINT_PTR ChildPollTimer = 0x504F;
// With polls 100 milliseconds apart, the pointer leaving a child is noticed at most that late.
constexpr UINT ChildPollInterval = 100;

PointerEvent ButtonEvent(PointerEvent::Kind kind, unsigned button, LPARAM position, bool doubleClick = false) {
    // GET_X_LPARAM and GET_Y_LPARAM keep the sign, so a point left of or above the client area,
    // which a window holding the capture receives, comes out negative.
    return {kind, button, doubleClick, {GET_X_LPARAM(position), GET_Y_LPARAM(position)}};
}

}  // namespace

std::optional<PointerEvent> ReadPointerEvent(const vcl::TMessage& message, HWND window) {
    const LPARAM at = message.LParam;
    switch (message.Msg) {
    case WM_LBUTTONDOWN: return ButtonEvent(PointerEvent::Press, pbLeft, at);
    case WM_RBUTTONDOWN: return ButtonEvent(PointerEvent::Press, pbRight, at);
    case WM_MBUTTONDOWN: return ButtonEvent(PointerEvent::Press, pbMiddle, at);
    case WM_LBUTTONDBLCLK: return ButtonEvent(PointerEvent::Press, pbLeft, at, true);
    case WM_RBUTTONDBLCLK: return ButtonEvent(PointerEvent::Press, pbRight, at, true);
    case WM_MBUTTONDBLCLK: return ButtonEvent(PointerEvent::Press, pbMiddle, at, true);
    case WM_LBUTTONUP: return ButtonEvent(PointerEvent::Release, pbLeft, at);
    case WM_RBUTTONUP: return ButtonEvent(PointerEvent::Release, pbRight, at);
    case WM_MBUTTONUP: return ButtonEvent(PointerEvent::Release, pbMiddle, at);
    case WM_MOUSEMOVE: return ButtonEvent(PointerEvent::Move, 0, at);
    case WM_MOUSELEAVE: return PointerEvent{PointerEvent::Leave};
    case WM_CAPTURECHANGED:
        // LParam names the window gaining the capture; when that is this window, no press is lost.
        if (reinterpret_cast<HWND>(at) == window) return std::nullopt;
        return PointerEvent{PointerEvent::CaptureLost};
    case WM_TIMER:
        if (message.WParam != ChildPollTimer) return std::nullopt;
        return PointerEvent{PointerEvent::Poll};
    default: return std::nullopt;
    }
}

bool BeyondDragThreshold(POINT pressedAt, POINT now) {
    // Either axis alone is enough: a move from (10,10) to (16,10) differs by 6 in x, beyond the
    // threshold of 5.
    return std::abs(now.x - pressedAt.x) > DragThreshold || std::abs(now.y - pressedAt.y) > DragThreshold;
}

void TrackPointerLeave(HWND window) {
    TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, window, 0};
    TrackMouseEvent(&track);
}

bool PointerOverChildOf(HWND window) {
    POINT cursor;
    if (!GetCursorPos(&cursor)) return false;
    const HWND under = WindowFromPoint(cursor);
    return under && IsChild(window, under);
}

// The timer's message goes to the window, so it is handled where exceptions are caught.
void StartChildPoll(HWND window) { SetTimer(window, ChildPollTimer, ChildPollInterval, nullptr); }

void StopChildPoll(HWND window) { KillTimer(window, ChildPollTimer); }

}  // namespace pack
