/*
 * Implements a scrolling list control that lays out item objects, paints them over a fill, and
 * drives their states from the mouse and keyboard. Changes to the list, fill or margins all end in
 * LayOutItems, which places the items, sizes the vertical scroll bar and repaints. Item
 * coordinates are content coordinates: ItemAt and ItemRect convert them by the scroll position.
 * Mouse input passes first to the drag handling, then to hovering and the pointer tracker, whose
 * callbacks (HotChanged, PressedChanged, Released) move items between the normal, hovered, down
 * and selected states. FFocusedItem, FSpaceItem, FDragItem and FDropTarget point into the list and
 * are cleared whenever their item is removed.
 */
#include "polylist/AdvPolyList.h"

#include <windowsx.h>

#include <algorithm>
#include <utility>

#include "ClassInfo.h"
#include "ComponentWatch.h"
#include "Properties.h"
#include "ValueField.h"
#include "graphics/FillPainter.h"
#include "graphics/GDIPPictureContainer.h"
#include "polylist/ItemLayout.h"

namespace pack {

namespace {

// The name tables below list every value a form may store for each enum or set field.
constexpr classes::EnumName<TBorderMode> BorderModeNames[] = {
    {"bmNormal", TBorderMode::bmNormal},
    {"bmTransition", TBorderMode::bmTransition},
};

constexpr classes::EnumName<TBorderType> BorderTypeNames[] = {
    {"btNormalLeft", TBorderType::btNormalLeft},
    {"btNormalTop", TBorderType::btNormalTop},
    {"btNormalRight", TBorderType::btNormalRight},
    {"btNormalBottom", TBorderType::btNormalBottom},
};

constexpr classes::EnumName<TAutoSizeMode> AutoSizeModeNames[] = {
    {"asmNone", TAutoSizeMode::asmNone},
    {"asmItems", TAutoSizeMode::asmItems},
};

constexpr classes::EnumName<TAutoSizeType> AutoSizeTypeNames[] = {{"astWidth", TAutoSizeType::astWidth}};

constexpr classes::EnumName<TScrollType> ScrollTypeNames[] = {{"stScrollers", TScrollType::stScrollers}};

// Room the margins of a new list keep around its items.
constexpr int DefaultListMargin = 3;
// Pixels a click on a scroll bar arrow, or a notch of the mouse wheel, scrolls by.
constexpr int ScrollLine = 20;
// One wheel notch (WHEEL_DELTA) scrolls WheelLines times ScrollLine, that is 60 pixels.
constexpr int WheelLines = 3;

// What the main menu takes from a ribbon style: the colour of every state's
// text, and its background's gradient and border.
struct MenuStyle {
    // Matched against the style number passed to ChangeStyle.
    TTMSStyle Style;
    vcl::TColor TextColor, Color, ColorTo, BorderColor;
};

// Only this one style has menu colours; ChangeStyle ignores any other style.
constexpr MenuStyle MenuStyles[] = {
    {TTMSStyle::tsOffice2010Blue, vcl::clBlack, 16512235, 15521221, 14469558},
};

constexpr TItemState AllStates[] = {TItemState::isNormal, TItemState::isDown, TItemState::isHovered,
                                    TItemState::isSelected};

// An item is a tab stop for the list's own tabbing only when it is shown, enabled and has TabStop
// set.
bool TakesFocus(const TCustomItem* item) { return item->Visible() && item->Enabled() && item->TabStop(); }

}  // namespace

const classes::TClassInfo& TAdvPolyList::StaticClassInfo() {
    using namespace classes;
    using L = TAdvPolyList;
    static const TClassInfo info = [] {
        // The factory lets stored forms create the list by its class name.
        TClassInfo c("TAdvPolyList", &TWinControl::StaticClassInfo(), FactoryOf<TAdvPolyList>());
        c.Add(ObjectProperty("List", &L::List));
        c.Add(ObjectProperty("Fill", &L::Fill));
        c.Add(EnumField("BorderMode", &L::FBorderMode, BorderModeNames));
        c.Add(SetField("BorderTypes", &L::FBorderTypes, BorderTypeNames));
        c.Add(ObjectProperty("ListMargins", &L::ListMargins));
        c.Add(ObjectProperty("HorzScrollBar", &L::HorzScrollBar));
        c.Add(ObjectProperty("VertScrollBar", &L::VertScrollBar));
        c.Add(IntegerField("VerticalSpacing", &L::FVerticalSpacing));
        c.Add(IntegerField("HorizontalSpacing", &L::FHorizontalSpacing));
        c.Add(IntegerField("Columns", &L::FColumns));
        c.Add(IntegerField("Rows", &L::FRows));
        c.Add(EnumField("AutoSizeMode", &L::FAutoSizeMode, AutoSizeModeNames));
        c.Add(EnumField("AutoSizeType", &L::FAutoSizeType, AutoSizeTypeNames));
        c.Add(BooleanField("Reorder", &L::FReorder));
        c.Add(BooleanField("ReadOnly", &L::FReadOnly));
        c.Add(BooleanField("ShowFocus", &L::FShowFocus));
        c.Add(BooleanField("DragLine", &L::FDragLine));
        c.Add(IntegerField("DragLineColor", &L::FDragLineColor, vcl::IdentToColor));
        c.Add(EnumField("ScrollType", &L::FScrollType, ScrollTypeNames));
        c.Add(BooleanField("Transparent", &L::FTransparent));
        c.Add(BooleanField("Ctl3D", &L::FCtl3D));
        c.Add(BooleanField("ParentCtl3D", &L::FParentCtl3D));
        c.Add(BooleanField("DoubleBuffered", &L::FDoubleBuffered));
        c.Add(BooleanField("IsMainMenu", &L::FIsMainMenu));
        // A picture container is kept by the list's appearance, not by the list itself; see
        // SetPictureContainer.
        c.Add(LinkProperty("PictureContainer", &L::SetPictureContainer));
        c.Add(EventProperty("OnItemSelect", &L::SetOnItemSelect));
        c.Add(EventProperty("OnItemDeSelect", &L::SetOnItemDeSelect));
        c.Add(EventProperty("OnItemClick", &L::SetOnItemClick));
        return c;
    }();
    return info;
}

TAdvPolyList::TAdvPolyList(TComponent* owner)
    : TWinControl(owner),
      FList(std::make_unique<TItemList>(*this)),
      FFill(std::make_unique<TGDIPFill>()),
      FListMargins(std::make_unique<TItemMargins>(DefaultListMargin)),
      FHorzScrollBar(std::make_unique<TItemsScrollBar>()),
      FVertScrollBar(std::make_unique<TItemsScrollBar>()) {
    // A new list is 200 by 250 pixels and accepts focus by Tab.
    SetBounds(0, 0, 200, 250);
    SetTabStop(true);
    // Every change to the items, the fill or the margins lays the list out again; a fill change
    // can alter the shadow offset that layout uses.
    FList->OnChange = [this] { LayOutItems(); };
    FFill->SetLook(SolidFill(vcl::clWhite));
    FFill->OnChange = [this] { LayOutItems(); };
    FListMargins->OnChange = [this] { LayOutItems(); };
    // The scroll bar object only holds values; this pushes them to the window's real scroll bar.
    FVertScrollBar->OnChange = [this] { UpdateScrollBar(); };
}

TAdvPolyList::~TAdvPolyList() {
    // Marking the list as destroying first makes LayOutItems return at once for anything the
    // teardown triggers.
    Destroying();
    // Every item's link back to the list is cleared, so the items no longer point at it.
    for (TCustomItem* item : FList->Snapshot()) item->FList = nullptr;
}

// The container is reached through the appearance, so reading and setting it both go there.
TGDIPPictureContainer* TAdvPolyList::PictureContainer() const { return FList->Appearance()->PictureContainer(); }

void TAdvPolyList::SetPictureContainer(TGDIPPictureContainer* container) {
    FList->Appearance()->SetPictureContainer(container);
}

void TAdvPolyList::Notification(TComponent* component, classes::Operation operation) {
    TWinControl::Notification(component, operation);
    // A removed component is passed on to the appearance, which holds the picture container link.
    if (operation == classes::Operation::Remove) FList->Appearance()->Removed(component);
}

void TAdvPolyList::AddItem(TCustomItem& item) { FList->Add(item); }

void TAdvPolyList::RemoveItem(TCustomItem& item) {
    // Every pointer that names the item is cleared before it leaves the list; a drag involving it
    // ends without reordering.
    if (FDragItem == &item || FDropTarget == &item) EndDrag(false);
    if (FFocusedItem == &item) FFocusedItem = nullptr;
    if (FSpaceItem == &item) FSpaceItem = nullptr;
    FList->Remove(item);
}

// Layout

void TAdvPolyList::LayOutItems() {
    // During loading the values arrive one at a time, so layout waits until Loaded.
    if (State().Contains(classes::ComponentStateFlag::Loading) ||
        State().Contains(classes::ComponentStateFlag::Destroying))
        return;
    // Items are placed from a snapshot, so a list change during placing does not disturb the loop.
    const std::vector<TCustomItem*> items = FList->Snapshot();
    // The scroll bar width is passed so that layout can make room for the bar when the items
    // overflow the height.
    const ItemLayout layout = PlaceItems(items,
                                         {*FListMargins, FVerticalSpacing, FHorizontalSpacing, FColumns,
                                          FAutoSizeMode == TAutoSizeMode::asmItems, FFill->Look().ShadowOffset},
                                         {Width(), Height()}, GetSystemMetrics(SM_CXVSCROLL));
    // Only the vertical bar is ever shown; the horizontal one is hidden on every layout.
    FHorzScrollBar->Hide();
    // With a reach of 499 the range is 500 and the thumb is the list's height; without overflow
    // the bar is hidden.
    if (layout.VerticalBar)
        FVertScrollBar->Set(true, layout.Reach + 1, Height());
    else
        FVertScrollBar->Hide();
    // Re-applying the current position clamps it into the new range, for example from 300 to 250
    // when the reachable end shrinks.
    Scroll(FScrollPosition);
    Invalidate();
}

void TAdvPolyList::Loaded() {
    TWinControl::Loaded();
    // Layout is skipped while loading, so it is done once here, when all values are in.
    LayOutItems();
}

void TAdvPolyList::BoundsChanged() {
    TWinControl::BoundsChanged();
    LayOutItems();
}

void TAdvPolyList::HandleCreated() {
    TWinControl::HandleCreated();
    // Scroll bar values set before the window existed are applied now.
    UpdateScrollBar();
}

// The range counts pixels from 0, so the thumb can travel Range - ThumbSize of them.
void TAdvPolyList::UpdateScrollBar() {
    // Without a window there is nothing to update; HandleCreated calls this again once one exists.
    if (!HandleAllocated()) return;
    const bool visible = FVertScrollBar->Visible();
    if (visible) {
        // nMax is Range - 1, so with a range of 500 and a page of 250 the position runs from 0 to
        // 250, matching Scroll.
        SCROLLINFO info{sizeof info,
                        SIF_RANGE | SIF_PAGE | SIF_POS,
                        0,
                        FVertScrollBar->Range() - 1,
                        static_cast<UINT>(FVertScrollBar->ThumbSize()),
                        FScrollPosition,
                        0};
        SetScrollInfo(Handle(), SB_VERT, &info, TRUE);
    }
    ::ShowScrollBar(Handle(), SB_VERT, visible);
}

void TAdvPolyList::Scroll(int position) {
    // A hidden bar allows only position 0, and a range smaller than the thumb clamps to 0 as well.
    const int last = FVertScrollBar->Visible() ? FVertScrollBar->Range() - FVertScrollBar->ThumbSize() : 0;
    position = std::clamp(position, 0, std::max(0, last));
    // No change means no scroll position update and no repaint.
    if (position == FScrollPosition) return;
    FScrollPosition = position;
    // The window's bar is only updated when a window exists; the position is kept either way.
    if (HandleAllocated()) SetScrollPos(Handle(), SB_VERT, position, TRUE);
    Invalidate();
}

void TAdvPolyList::OnVerticalScroll(WPARAM request) {
    switch (LOWORD(request)) {
    // Lines and pages both go through Scroll, which clamps, so going past either end stops at the
    // end.
    case SB_LINEUP: return Scroll(FScrollPosition - ScrollLine);
    case SB_LINEDOWN: return Scroll(FScrollPosition + ScrollLine);
    case SB_PAGEUP: return Scroll(FScrollPosition - FVertScrollBar->ThumbSize());
    case SB_PAGEDOWN: return Scroll(FScrollPosition + FVertScrollBar->ThumbSize());
    case SB_TOP: return Scroll(0);
    // The range passed here is beyond the end; Scroll clamps it to the last position.
    case SB_BOTTOM: return Scroll(FVertScrollBar->Range());
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
        // The track position is read from the bar, since the message itself carries only 16 bits
        // of it.
        SCROLLINFO info{sizeof info, SIF_TRACKPOS, 0, 0, 0, 0, 0};
        GetScrollInfo(Handle(), SB_VERT, &info);
        return Scroll(info.nTrackPos);
    }
    default: return;
    }
}

// Only what shows can be under the pointer: an entry scrolled out of view
// lies beyond the client area, where a captured pointer can still go.
TCustomItem* TAdvPolyList::ItemAt(POINT point) const {
    // A captured pointer can report points outside the client area, and those find no item.
    const RECT client = ClientRect();
    if (!PtInRect(&client, point)) return nullptr;
    // Moving the point down by the scroll position turns it into the items' content coordinates.
    const POINT content{point.x, point.y + FScrollPosition};
    for (int i = 0; i < ItemCount(); ++i) {
        TCustomItem* item = Items(i);
        const RECT bounds = item->Bounds();
        // Hidden items are skipped; with overlapping bounds the lowest index wins.
        if (item->Visible() && PtInRect(&bounds, content)) return item;
    }
    return nullptr;
}

RECT TAdvPolyList::ItemRect(const TCustomItem& item) const {
    RECT r = item.Bounds();
    // Shifting up by the scroll position gives where the item shows in the client area.
    OffsetRect(&r, 0, -FScrollPosition);
    return r;
}

// Selection

void TAdvPolyList::SelectItem(int Index) {
    // Every item still in the list goes back to normal, the selected one included.
    for (TCustomItem* item : FList->Snapshot())
        if (IndexOf(item) >= 0) item->SetState(TItemState::isNormal);
    const std::vector<TCustomItem*> items = FList->Snapshot();
    // When no item can be selected, nothing is selected and the list stays all normal.
    if (std::none_of(items.begin(), items.end(), [](const TCustomItem* i) { return i->CanSelect(); })) return;
    // The index is clamped, so -3 selects the first item and an index past the end selects the
    // last.
    TCustomItem* item = items[static_cast<size_t>(std::clamp(Index, 0, static_cast<int>(items.size()) - 1))];
    // If the clamped item cannot be selected, the call ends with every item normal.
    if (!item->CanSelect()) return;
    item->SetState(TItemState::isSelected);
    // The focus follows the selection only if the item is still in the list after its state change
    // and is a tab stop.
    if (IndexOf(item) >= 0 && item->TabStop()) FFocusedItem = item;
}

void TAdvPolyList::ItemSelecting(TCustomItem& item, bool& allow) {
    // Selecting a tab stop item moves the keyboard focus to it before the handler may veto the
    // selection through allow.
    if (item.TabStop()) FFocusedItem = &item;
    if (FOnItemSelect) FOnItemSelect(&item, &item, allow);
}

void TAdvPolyList::ItemDeselecting(TCustomItem& item, bool& allow) {
    if (FOnItemDeSelect) FOnItemDeSelect(&item, &item, allow);
}

void TAdvPolyList::ItemClicked(TCustomItem& item) {
    if (FOnItemClick) FOnItemClick(&item, &item);
}

// The pointer

void TAdvPolyList::Hover(TCustomItem* item) {
    for (TCustomItem* each : FList->Snapshot()) {
        // A selected item keeps its state; the hover moves only among the others.
        if (each->State() == TItemState::isSelected) continue;
        // A disabled item under the pointer is shown as normal, not hovered.
        each->SetState(each == item && item->Enabled() ? TItemState::isHovered : TItemState::isNormal);
    }
}

// Hovering is the moves' business while no button is held; the pointer
// state reports the pointer leaving the list. A held press pauses hovering:
// the pressed entry stays down while the pointer strays off the list and back.
void TAdvPolyList::HotChanged(const TItemPart&, const TItemPart& to) {
    // An empty part means the pointer left every item.
    if (to == TItemPart{} && !FDragItem && !FPointer.Pressing()) Hover(nullptr);
}

void TAdvPolyList::PressedChanged(const TItemPart&, const TItemPart& to) {
    // Only a press on some part acts; moving to an empty part changes nothing.
    if (!(to == TItemPart{})) Press(to.Item);
}

void TAdvPolyList::Press(TCustomItem* item) {
    // The list takes focus on any press, even one that misses every item.
    if (TabStop()) SetFocus();
    // Selected items are not shown down, so clicking one shows no press.
    if (item && item->Enabled() && item->State() != TItemState::isSelected) item->SetState(TItemState::isDown);
}

// Every item hears of the release, in list order, so a newly chosen item
// with a lower index than the one it replaces is selected before the other
// is cleared, and one with a higher index after. The click's handler may
// free the list: nothing of it is touched afterwards.
void TAdvPolyList::Released(const TItemPart&, const TItemPart& under) {
    // A release over a disabled item or over empty space has no target, so nothing is clicked.
    TCustomItem* target = under.Item && under.Item->Enabled() ? under.Item : nullptr;
    // If the target cannot be selected, the other items keep their selection.
    const bool targetSelectable = target && target->CanSelect();
    // The watch reports whether the list still exists after an item's click handler has run.
    const classes::TComponentWatch watch(*this);
    for (TCustomItem* item : FList->Snapshot()) {
        if (IndexOf(item) < 0) continue;
        if (item == target) {
            // A pressed item becomes selected, and a click on an already selected item clears it,
            // so the selection toggles.
            if (item->State() == TItemState::isDown)
                item->SetState(TItemState::isSelected);
            else if (item->State() == TItemState::isSelected)
                item->SetState(TItemState::isNormal);
            item->Click();
            // If the click handler destroyed the list, the loop must not touch its snapshot or
            // members again.
            if (!watch.StillThere()) return;
            // The item gets the focus only if the handler left it in the list.
            if (IndexOf(item) >= 0) FFocusedItem = item;
        } else if (item->State() == TItemState::isSelected && targetSelectable) {
            item->SetState(TItemState::isNormal);
        }
    }
}

// Dragging

bool TAdvPolyList::Draggable(const TItemPart& part) const { return part.Item && FReorder && !FReadOnly; }

void TAdvPolyList::DragStarted(const TItemPart& part, POINT) {
    // A part whose item is no longer in the list starts no drag.
    if (IndexOf(part.Item) < 0) return;
    // The pressed look is dropped while dragging.
    if (part.Item->State() == TItemState::isDown) part.Item->SetState(TItemState::isNormal);
    FDragItem = part.Item;
    FDropTarget = nullptr;
    // Capture keeps moves and the release arriving even when the pointer leaves the list.
    SetCapture(Handle());
}

// The drop target is the item a little below the pointer, so that the gap
// above an item counts as that item.
TCustomItem* TAdvPolyList::DropTargetAt(POINT point) const { return ItemAt({point.x, point.y + FVerticalSpacing / 2}); }

bool TAdvPolyList::DragMessage(const vcl::TMessage& message) {
    // With no drag in progress every message goes on to normal handling.
    if (!FDragItem) return false;
    const POINT point{GET_X_LPARAM(message.LParam), GET_Y_LPARAM(message.LParam)};
    switch (message.Msg) {
    case WM_MOUSEMOVE:
        // Repainting only when the target changes keeps the drop line from redrawing on every
        // move.
        if (TCustomItem* target = DropTargetAt(point); target != FDropTarget) {
            FDropTarget = target;
            Invalidate();
        }
        return true;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
        // The target is taken from the release point, not from the last move.
        FDropTarget = DropTargetAt(point);
        EndDrag(true);
        return true;
    case WM_CAPTURECHANGED:
        // Losing capture to another window cancels the drag; a capture change that reports the
        // list itself is ignored.
        if (reinterpret_cast<HWND>(message.LParam) != Handle()) EndDrag(false);
        return true;
    case WM_KEYDOWN:
        if (message.WParam == VK_ESCAPE) EndDrag(false);
        return true;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    // Other presses are swallowed while dragging so they start nothing.
    case WM_MBUTTONDOWN: return true;
    default: return false;
    }
}

// Dropped on another item, the dragged one takes its index; every item is
// numbered again and laid out in the new order.
void TAdvPolyList::EndDrag(bool drop) {
    // The fields are cleared before ReleaseCapture, so the capture change message it sends finds
    // no drag and is not treated as a cancel.
    TCustomItem* item = std::exchange(FDragItem, nullptr);
    TCustomItem* target = std::exchange(FDropTarget, nullptr);
    if (HandleAllocated() && GetCapture() == Handle()) ReleaseCapture();
    // Dropping on itself or on empty space leaves the order as it was.
    if (drop && item && target && target != item) item->SetIndex(target->Index());
    Invalidate();
}

// The keyboard

void TAdvPolyList::KeyDown(WPARAM key) {
    switch (key) {
    case VK_UP:
    // Left and up step backwards, right and down step forwards, whatever the layout's columns.
    case VK_LEFT: return MoveSelection(-1);
    case VK_DOWN:
    case VK_RIGHT: return MoveSelection(1);
    case VK_HOME:
    case VK_END: {
        const std::vector<TCustomItem*> items = FList->Snapshot();
        auto selectable = [](const TCustomItem* item) { return item->CanSelect(); };
        const auto first = std::find_if(items.begin(), items.end(), selectable);
        const auto last = std::find_if(items.rbegin(), items.rend(), selectable);
        if (first == items.end()) return;
        // For End, items of size 5 with the last selectable at index 3 give rend minus last equal
        // to 4, less 1, so 3.
        return SelectReached(static_cast<int>(key == VK_HOME ? first - items.begin() : items.rend() - last - 1));
    }
    case VK_SPACE: {
        TCustomItem* item = FFocusedItem;
        // A repeat of the key while the item is already down does nothing.
        if (!item || item->State() == TItemState::isDown) return;
        item->SetState(TItemState::isDown);
        // The item is remembered for the key release only if it is still in the list and still
        // down after the state change.
        if (IndexOf(item) >= 0 && item->State() == TItemState::isDown) FSpaceItem = item;
        return;
    }
    // GetKeyState is not negative when Shift is up, so Tab goes forward and Shift+Tab back.
    case VK_TAB: return TabThroughItems(GetKeyState(VK_SHIFT) >= 0);
    default: return;
    }
}

void TAdvPolyList::KeyUp(WPARAM key) {
    if (key != VK_SPACE) return;
    // The remembered item is cleared first, so a second release finds nothing.
    TCustomItem* item = std::exchange(FSpaceItem, nullptr);
    // If something else changed the item's state meanwhile, the release does not click it.
    if (!item || item->State() != TItemState::isDown) return;
    item->SetState(TItemState::isNormal);
    item->Click();
}

// From the selected item, or from before the first (after the last) when
// none is, to the next item that can be selected, going round.
void TAdvPolyList::MoveSelection(int step) {
    const std::vector<TCustomItem*> items = FList->Snapshot();
    const int count = static_cast<int>(items.size());
    const auto selected = std::find_if(items.begin(), items.end(),
                                       [](const TCustomItem* i) { return i->State() == TItemState::isSelected; });
    // With no selection, step 1 starts at -1 so the first candidate is index 0, and step -1 starts
    // at count so it is the last.
    const int start = selected != items.end() ? static_cast<int>(selected - items.begin()) : step > 0 ? -1 : count;
    // Each item is tried at most once; an empty list skips the loop, so the modulo never divides
    // by zero.
    for (int k = 1; k <= count; ++k) {
        // The double modulo keeps negative sums in range: with 5 items, start 0 and step -1, index
        // is (-1 % 5 + 5) % 5 = 4.
        const int index = ((start + step * k) % count + count) % count;
        if (items[static_cast<size_t>(index)]->CanSelect()) return SelectReached(index);
    }
}

void TAdvPolyList::SelectReached(int index) {
    // Reaching the item that is already selected leaves the states as they are.
    if (Items(index)->State() != TItemState::isSelected) SelectItem(index);
}

// Past the last item (before the first), the focus goes on to the next
// (previous) control, and the walk starts again at the first item.
void TAdvPolyList::TabThroughItems(bool forward) {
    std::vector<TCustomItem*> stops = FList->Snapshot();
    // Only shown, enabled tab stop items take part.
    std::erase_if(stops, [](const TCustomItem* item) { return !TakesFocus(item); });
    if (stops.empty()) return;
    const auto at = std::find(stops.begin(), stops.end(), FFocusedItem);
    // With no focused item among the stops, the walk starts at the first stop going forward or the
    // last going back.
    if (at == stops.end()) {
        FFocusedItem = forward ? stops.front() : stops.back();
    } else if (forward ? at + 1 != stops.end() : at != stops.begin()) {
        FFocusedItem = *(forward ? at + 1 : at - 1);
    } else {
        // The next control is chosen from the outermost parent, so focus can leave for a control
        // anywhere on the form.
        vcl::TWinControl* root = this;
        while (root->Parent()) root = root->Parent();
        root->SelectNext(this, forward, true);
        // The focus resets to the first stop in both directions.
        FFocusedItem = stops.front();
    }
    Invalidate();
}

void TAdvPolyList::PassEscapeOn(const vcl::TMessage& message) {
    const HWND window = GetAncestor(Handle(), GA_ROOT);
    // Escape is sent on to the top-level window, since the list asks for every character and would
    // otherwise keep it.
    if (window && window != Handle()) SendMessageW(window, WM_CHAR, VK_ESCAPE, message.LParam);
}

void TAdvPolyList::WndProc(vcl::TMessage& message) {
    // A drag takes its messages before anything else.
    if (DragMessage(message)) return;
    // Hovering follows moves only while no button is held; a held press keeps the pressed item as
    // it is.
    if (message.Msg == WM_MOUSEMOVE && !FPointer.Pressing())
        Hover(ItemAt({GET_X_LPARAM(message.LParam), GET_Y_LPARAM(message.LParam)}));
    // What the pointer tracker handles goes no further.
    if (FPointer.Handle(message)) return;
    switch (message.Msg) {
    case WM_GETDLGCODE: {
        const std::vector<TCustomItem*> items = FList->Snapshot();
        const bool tabs = std::any_of(items.begin(), items.end(), TakesFocus);
        // Tab is asked for only while some item takes focus; otherwise Tab moves on to the next
        // control as usual.
        message.Result = DLGC_WANTARROWS | DLGC_WANTALLKEYS | DLGC_WANTCHARS | (tabs ? DLGC_WANTTAB : 0);
        return;
    }
    case WM_KEYDOWN: return KeyDown(message.WParam);
    case WM_KEYUP: return KeyUp(message.WParam);
    case WM_CHAR:
        if (message.WParam == VK_ESCAPE) return PassEscapeOn(message);
        break;
    case WM_VSCROLL: return OnVerticalScroll(message.WParam);
    case WM_MOUSEWHEEL:
        // One notch forward (delta 120) gives 120 * 3 * 20 / 120 = 60, scrolling up 60 pixels; a
        // backward notch scrolls down.
        return Scroll(FScrollPosition - GET_WHEEL_DELTA_WPARAM(message.WParam) * WheelLines * ScrollLine / WHEEL_DELTA);
    case WM_SETFOCUS:
    // The focus rectangle depends on focus, so gaining or losing it repaints.
    case WM_KILLFOCUS: Invalidate(); break;
    default: break;
    }
    TWinControl::WndProc(message);
}

// Drawing

void TAdvPolyList::PaintBackground(HDC dc, const RECT& client) const {
    // A transparent list paints the colour behind it in place of its own fill.
    if (FTransparent) return PaintFill(dc, client, SolidFill(ColorBehind()));
    const FillLook& look = FFill->Look();
    // In normal mode the fill draws its own rounded border.
    if (FBorderMode == TBorderMode::bmNormal) return PaintFill(dc, client, look);
    // The body reaches past every edge, so no part of its own border shows.
    FillLook body = look;
    body.BorderColor = vcl::clNone;
    PaintFill(dc, {client.left - 1, client.top - 1, client.right + 1, client.bottom + 1}, body);
    // With no border colour, transition mode shows no sides at all.
    if (look.BorderColor == vcl::clNone) return;
    // The sides are solid fills of the border colour at the border's opacity, BorderWidth pixels
    // thick.
    FillLook line = SolidFill(look.BorderColor);
    line.Opacity = look.BorderOpacity;
    const LONG w = look.BorderWidth;
    const std::pair<TBorderType, RECT> sides[] = {
        {TBorderType::btNormalLeft, {client.left, client.top, client.left + w, client.bottom}},
        {TBorderType::btNormalTop, {client.left, client.top, client.right, client.top + w}},
        {TBorderType::btNormalRight, {client.right - w, client.top, client.right, client.bottom}},
        {TBorderType::btNormalBottom, {client.left, client.bottom - w, client.right, client.bottom}},
    };
    // Only the sides named in BorderTypes are painted.
    for (const auto& [type, side] : sides)
        if (FBorderTypes.Contains(type)) PaintFill(dc, side, line);
}

void TAdvPolyList::Paint(HDC dc) {
    const RECT client = ClientRect();
    PaintBackground(dc, client);
    // The focus mark is shown only while the list has focus and ShowFocus is on.
    const bool showFocus = FShowFocus && Focused();
    for (int i = 0; i < ItemCount(); ++i) {
        const TCustomItem* item = Items(i);
        const RECT area = ItemRect(*item);
        RECT shown;
        // Items that are hidden or wholly scrolled out of the client area are not drawn.
        if (item->Visible() && IntersectRect(&shown, &area, &client))
            item->Draw(dc, area, showFocus && item == FFocusedItem);
    }
    if (FDragItem && FDragLine && FDropTarget) {
        const RECT target = ItemRect(*FDropTarget);
        // The drop line sits halfway through the gap above the target, matching the offset
        // DropTargetAt uses.
        const LONG y = target.top - FVerticalSpacing / 2;
        PaintFill(dc, {target.left, y, target.right, y + 1}, SolidFill(FDragLineColor));
    }
}

// Styles

void TAdvPolyList::ChangeStyle(bool, int AStyle) {
    // Only a list used as the main menu follows the ribbon style.
    if (!FIsMainMenu) return;
    const auto style = std::find_if(std::begin(MenuStyles), std::end(MenuStyles),
                                    [AStyle](const MenuStyle& s) { return static_cast<int>(s.Style) == AStyle; });
    // A style missing from the table leaves the list's look unchanged.
    if (style == std::end(MenuStyles)) return;
    TItemAppearance& appearance = *FList->Appearance();
    // All four states' text takes the style's colour, and so does the disabled text below.
    for (TItemState state : AllStates) appearance.StateFont(state, true).SetColor(style->TextColor);
    appearance.DisabledFont().SetColor(style->TextColor);
    FillLook look = FFill->Look();
    look.Color = style->Color;
    look.ColorTo = style->ColorTo;
    look.BorderColor = style->BorderColor;
    // The fill is changed through SetLook, so a change lays out and repaints the list.
    FFill->SetLook(look);
}

}  // namespace pack
