// The base of every item of a poly list. An item is a component of the form
// or frame that owns it, placed on its list as a control is on its parent;
// the list lays it out, draws it and changes its state as the user points,
// presses and types. An item keeps its own published Tag, which hides the
// component's: stored forms write that one, and handlers read it.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>

#include "Component.h"
#include "polylist/ItemState.h"
#include "polylist/ItemStatus.h"

namespace pack {

class TAdvPolyList;
class TCustomItem;
class TItemAppearance;

// Raised before an item becomes selected, or stops being so; setting Allow to False keeps its state.
using TItemSelectEvent = std::function<void(classes::TObject* Sender, TCustomItem* Item, bool& Allow)>;
using TItemEvent = std::function<void(classes::TObject* Sender, TCustomItem* Item)>;

class TCustomItem : public classes::TComponent {
public:
    DECLARE_CLASS_INFO()
    explicit TCustomItem(TComponent* owner);
    ~TCustomItem() override;

    TAdvPolyList* List() const { return FList; }
    // Joins the list at its end, leaving the list it was in.
    void SetList(TAdvPolyList* list);
    void SetParentComponent(TComponent* parent) override;

    // The place in the list, from 0; -1 outside a list. Setting it moves the item there.
    int Index() const;
    void SetIndex(int index);
    int Tag() const { return FTag; }

    // The rectangle in the list's content, which the list's layout sets.
    int X() const { return FX; }
    int Y() const { return FY; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    RECT Bounds() const { return {FX, FY, FX + FWidth, FY + FHeight}; }
    // The layout's placing, which does not lay the list out again.
    void Place(int x, int y, int width);
    int Level() const { return FLevel; }

    bool Selectable() const { return FSelectable; }
    bool Visible() const { return FVisible; }
    bool Enabled() const { return FEnabled; }
    bool ReadOnly() const { return FReadOnly; }
    bool TabStop() const { return FTabStop; }
    // Whether the item may be chosen: selectable, visible, enabled and not read-only.
    bool CanSelect() const { return FSelectable && FVisible && FEnabled && !FReadOnly; }

    TItemState State() const { return FState; }
    // Changes the state. Becoming selected, and leaving the selected state,
    // first raise the item's and then the list's select or deselect events,
    // which may refuse the change; an item that is not selectable cannot
    // become selected. The list is drawn anew after every attempt.
    void SetState(TItemState state);

    TItemStatus* Status() const { return FStatus.get(); }

    void SetOnItemSelect(TItemSelectEvent handler) { FOnItemSelect = std::move(handler); }
    void SetOnItemDeSelect(TItemSelectEvent handler) { FOnItemDeSelect = std::move(handler); }
    void SetOnItemClick(TItemEvent handler) { FOnItemClick = std::move(handler); }
    // Raises the item's click event, then the list's. Either may free the item.
    void Click();

    // Draws the item into the area, its rectangle in the device context:
    // the fill of its state, the focus rectangle when `focused`, then what the item shows.
    virtual void Draw(HDC dc, const RECT& area, bool focused) const;

    // A stored value changed: the list lays its items out again and draws them.
    void Changed();

protected:
    // The look the item draws with: its list's, or none outside a list.
    const TItemAppearance* Appearance() const;
    // What the item shows over its fill.
    virtual void DrawContent(HDC, const RECT& /*area*/, const TItemAppearance&) const {}

private:
    friend class TAdvPolyList;
    TAdvPolyList* FList = nullptr;
    int FTag = 0;
    int FX = 0, FY = 0, FWidth = 100, FHeight = 30;
    int FLevel = 0;
    bool FSelectable = true;
    bool FVisible = true;
    bool FEnabled = true;
    bool FReadOnly = false;
    bool FTabStop = true;
    TItemState FState = TItemState::isNormal;
    std::unique_ptr<TItemStatus> FStatus;
    TItemSelectEvent FOnItemSelect, FOnItemDeSelect;
    TItemEvent FOnItemClick;
};

}  // namespace pack
