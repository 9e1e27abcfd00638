// The poly list: a control that lays out, draws and lets the user choose its
// items. A press and release of any mouse button, the arrow keys, Home and
// End choose; Space presses the focused item; Tab walks the items and then
// on to the next control. Dragging an item more than a few pixels moves it
// to another place in the list. Escape is passed on to the window the list
// lies in, so that a drop-down holding it can close.
#pragma once

#include <memory>

#include "WinControl.h"
#include "core/PointerState.h"
#include "core/WinStyle.h"
#include "graphics/GDIPFill.h"
#include "polylist/CustomItem.h"
#include "polylist/ItemList.h"
#include "polylist/ItemMargins.h"
#include "polylist/ItemsScrollBar.h"

namespace pack {

class TGDIPPictureContainer;

// The background's border: all round it (normal), or only on the sides BorderTypes names (transition).
enum class TBorderMode { bmNormal, bmTransition };
enum class TBorderType { btNormalLeft, btNormalTop, btNormalRight, btNormalBottom };
using TBorderTypes = classes::SetOf<TBorderType>;
// Whether the list gives its items their sizes, and which.
enum class TAutoSizeMode { asmNone, asmItems };
enum class TAutoSizeType { astWidth };
// How the user scrolls a list whose items do not fit.
enum class TScrollType { stScrollers };

// What the pointer can be over: an item, or the list around its items.
struct TItemPart {
    TCustomItem* Item = nullptr;
    bool InList = false;
    bool operator==(const TItemPart&) const = default;
};

class TAdvPolyList : public vcl::TWinControl, public IWinStyle, private PointerClient<TItemPart> {
public:
    DECLARE_CLASS_INFO()
    explicit TAdvPolyList(TComponent* owner);
    ~TAdvPolyList() override;

    TItemList* List() const { return FList.get(); }
    int ItemCount() const { return FList->Count(); }
    TCustomItem* Items(int index) const { return FList->Items(index); }
    // The background.
    TGDIPFill* Fill() const { return FFill.get(); }
    TBorderMode BorderMode() const { return FBorderMode; }
    TBorderTypes BorderTypes() const { return FBorderTypes; }
    TItemMargins* ListMargins() const { return FListMargins.get(); }
    TItemsScrollBar* HorzScrollBar() const { return FHorzScrollBar.get(); }
    TItemsScrollBar* VertScrollBar() const { return FVertScrollBar.get(); }
    int VerticalSpacing() const { return FVerticalSpacing; }
    int HorizontalSpacing() const { return FHorizontalSpacing; }
    int Columns() const { return FColumns; }
    int Rows() const { return FRows; }
    TAutoSizeMode AutoSizeMode() const { return FAutoSizeMode; }
    TAutoSizeType AutoSizeType() const { return FAutoSizeType; }
    // Items may be dragged to another place, unless the list is read-only.
    bool Reorder() const { return FReorder; }
    bool ReadOnly() const { return FReadOnly; }
    bool ShowFocus() const { return FShowFocus; }
    bool DragLine() const { return FDragLine; }
    vcl::TColor DragLineColor() const { return FDragLineColor; }
    TScrollType ScrollType() const { return FScrollType; }
    // The parent's colour shows instead of the list's fill.
    bool Transparent() const { return FTransparent; }
    bool Ctl3D() const { return FCtl3D; }
    bool ParentCtl3D() const { return FParentCtl3D; }
    // The list always draws off-screen and copies the finished picture.
    bool DoubleBuffered() const { return FDoubleBuffered; }
    // The application button's menu takes the ribbon's style (ChangeStyle).
    bool IsMainMenu() const { return FIsMainMenu; }
    void SetIsMainMenu(bool value) { FIsMainMenu = value; }
    // The container the items find their pictures in: List.Appearance's.
    TGDIPPictureContainer* PictureContainer() const;
    void SetPictureContainer(TGDIPPictureContainer* container);

    void SetOnItemSelect(TItemSelectEvent handler) { FOnItemSelect = std::move(handler); }
    void SetOnItemDeSelect(TItemSelectEvent handler) { FOnItemDeSelect = std::move(handler); }
    void SetOnItemClick(TItemEvent handler) { FOnItemClick = std::move(handler); }

    // Sets every item to normal, in list order, then selects the item at the
    // index (clamped to the list) if it can be selected, and makes it the
    // focused item when it is a tab stop.
    void SelectItem(int Index);
    // The item the keyboard acts on (Space, Tab), or null.
    TCustomItem* FocusedItem() const { return FFocusedItem; }
    // The visible item at a point of the client area, or null.
    TCustomItem* ItemAt(POINT point) const;
    // Where the item lies in the client area, the list being scrolled as it is.
    RECT ItemRect(const TCustomItem& item) const;
    // How far the items are scrolled up.
    int ScrollPosition() const { return FScrollPosition; }
    // Lays the items out now; the list does so itself whenever it or an item changes.
    void LayOutItems();

    // A main menu takes the text and background colours of the ribbon's style.
    void ChangeStyle(bool AWin7, int AStyle) override;

    // What items tell their list.
    void AddItem(TCustomItem& item);
    void RemoveItem(TCustomItem& item);
    // A stored value of the list or of an item changed.
    void Changed() { LayOutItems(); }
    void ItemSelecting(TCustomItem& item, bool& allow);
    void ItemDeselecting(TCustomItem& item, bool& allow);
    void ItemClicked(TCustomItem& item);

protected:
    void Loaded() override;
    void HandleCreated() override;
    void BoundsChanged() override;
    void Notification(TComponent* component, classes::Operation operation) override;
    void WndProc(vcl::TMessage& message) override;
    void Paint(HDC dc) override;

private:
    TItemPart PartAt(POINT point) const override { return {ItemAt(point), true}; }
    bool Draggable(const TItemPart& part) const override;
    void HotChanged(const TItemPart& from, const TItemPart& to) override;
    void PressedChanged(const TItemPart& from, const TItemPart& to) override;
    void Released(const TItemPart& pressed, const TItemPart& under) override;
    void Clicked(const TItemPart&) override {}
    void DragStarted(const TItemPart& part, POINT pressedAt) override;

    // The pointer rests over the item (or none): it is hovered, the others normal; selected items stay.
    void Hover(TCustomItem* item);
    void Press(TCustomItem* item);
    void KeyDown(WPARAM key);
    void KeyUp(WPARAM key);
    void MoveSelection(int step);
    void SelectReached(int index);
    void TabThroughItems(bool forward);
    void PassEscapeOn(const vcl::TMessage& message);
    void Scroll(int position);
    void OnVerticalScroll(WPARAM request);
    bool DragMessage(const vcl::TMessage& message);
    void EndDrag(bool drop);
    TCustomItem* DropTargetAt(POINT point) const;
    void PaintBackground(HDC dc, const RECT& client) const;
    // Gives the window's scroll bar the settings of VertScrollBar.
    void UpdateScrollBar();
    int IndexOf(const TCustomItem* item) const { return FList->IndexOf(item); }

    std::unique_ptr<TItemList> FList;
    std::unique_ptr<TGDIPFill> FFill;
    TBorderMode FBorderMode = TBorderMode::bmNormal;
    TBorderTypes FBorderTypes;
    std::unique_ptr<TItemMargins> FListMargins;
    std::unique_ptr<TItemsScrollBar> FHorzScrollBar, FVertScrollBar;
    int FVerticalSpacing = 5;
    int FHorizontalSpacing = 5;
    int FColumns = 1;
    int FRows = 0;
    TAutoSizeMode FAutoSizeMode = TAutoSizeMode::asmItems;
    TAutoSizeType FAutoSizeType = TAutoSizeType::astWidth;
    bool FReorder = true;
    bool FReadOnly = false;
    bool FShowFocus = true;
    bool FDragLine = true;
    vcl::TColor FDragLineColor = vcl::clRed;
    TScrollType FScrollType = TScrollType::stScrollers;
    bool FTransparent = false;
    bool FCtl3D = true;
    bool FParentCtl3D = true;
    bool FDoubleBuffered = false;
    bool FIsMainMenu = false;
    TItemSelectEvent FOnItemSelect, FOnItemDeSelect;
    TItemEvent FOnItemClick;

    TCustomItem* FFocusedItem = nullptr;
    // The item Space holds down.
    TCustomItem* FSpaceItem = nullptr;
    // The item being dragged, and the one it would be dropped on.
    TCustomItem* FDragItem = nullptr;
    TCustomItem* FDropTarget = nullptr;
    int FScrollPosition = 0;
    PointerState<TItemPart> FPointer{*this, *this, {.Buttons = pbLeft | pbRight | pbMiddle, .Drags = true}};
};

}  // namespace pack
