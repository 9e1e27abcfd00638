/*
 * Implements the item's side of its tie to a poly list. It registers the published values that
 * stored forms read and write. It passes membership, index moves, state changes and clicks on to
 * the list, which lays out, vets and redraws. SetList keeps both sides in step by removing the
 * item from its old list before adding it to the new one. SetState runs the item's handlers before
 * the list's and only then commits the new state.
 */
#include "polylist/CustomItem.h"

#include "ClassInfo.h"
#include "Properties.h"
#include "ValueField.h"
#include "graphics/FillPainter.h"
#include "polylist/AdvPolyList.h"

namespace pack {

const classes::TClassInfo& TCustomItem::StaticClassInfo() {
    using namespace classes;
    using I = TCustomItem;
    // The lambda builds the info once, on first call, and the language makes that start-up safe
    // across threads. Index is stored through SetIndex, so loading a form moves the item within
    // its list.
    static const TClassInfo info = [] {
        TClassInfo c("TCustomItem", &TComponent::StaticClassInfo());
        c.Add(IntegerProperty("Index", &I::SetIndex));
        c.Add(IntegerField("Tag", &I::FTag));
        c.Add(IntegerField("X", &I::FX));
        c.Add(IntegerField("Y", &I::FY));
        c.Add(IntegerField("Width", &I::FWidth));
        c.Add(IntegerField("Height", &I::FHeight));
        c.Add(IntegerField("Level", &I::FLevel));
        c.Add(BooleanField("Selectable", &I::FSelectable));
        c.Add(BooleanField("Visible", &I::FVisible));
        c.Add(BooleanField("Enabled", &I::FEnabled));
        c.Add(BooleanField("ReadOnly", &I::FReadOnly));
        c.Add(BooleanField("TabStop", &I::FTabStop));
        c.Add(EnumProperty("State", &I::SetState, ItemStateNames));
        c.Add(ObjectProperty("Status", &I::Status));
        c.Add(EventProperty("OnItemSelect", &I::SetOnItemSelect));
        c.Add(EventProperty("OnItemDeSelect", &I::SetOnItemDeSelect));
        c.Add(EventProperty("OnItemClick", &I::SetOnItemClick));
        return c;
    }();
    return info;
}

TCustomItem::TCustomItem(TComponent* owner) : TComponent(owner), FStatus(std::make_unique<TItemStatus>()) {
    // Any change of the status lays the list out again and redraws it, just as a change of a
    // stored value does.
    FStatus->OnChange = [this] { Changed(); };
}

TCustomItem::~TCustomItem() {
    Destroying();
    // Tells the list to remove the item before the item is freed.
    SetList(nullptr);
}

void TCustomItem::SetList(TAdvPolyList* list) {
    // Setting the same list again does nothing, so the item is never added to one list twice.
    if (list == FList) return;
    if (FList) FList->RemoveItem(*this);
    FList = list;
    if (FList) FList->AddItem(*this);
}

void TCustomItem::SetParentComponent(TComponent* parent) {
    // A parent that is not a poly list is ignored, and the item keeps the list it had.
    if (auto* list = dynamic_cast<TAdvPolyList*>(parent)) SetList(list);
}

int TCustomItem::Index() const { return FList ? FList->List()->IndexOf(this) : -1; }

void TCustomItem::SetIndex(int index) {
    // Outside a list, setting the index does nothing, and Index stays -1.
    if (FList) FList->List()->Move(*this, index);
}

void TCustomItem::Place(int x, int y, int width) {
    FX = x;
    FY = y;
    FWidth = width;
}

void TCustomItem::Changed() {
    if (FList) FList->Changed();
}

const TItemAppearance* TCustomItem::Appearance() const { return FList ? FList->List()->Appearance() : nullptr; }

// The item keeps its previous state while the handlers run; only what they
// leave in Allow decides.
void TCustomItem::SetState(TItemState state) {
    if (state == FState) return;
    if (state == TItemState::isSelected) {
        if (!FSelectable) return;
        bool allow = true;
        if (FOnItemSelect) FOnItemSelect(this, this, allow);
        if (FList) FList->ItemSelecting(*this, allow);
        if (allow) FState = state;
    } else if (FState == TItemState::isSelected && FSelectable) {
        bool allow = true;
        if (FOnItemDeSelect) FOnItemDeSelect(this, this, allow);
        if (FList) FList->ItemDeselecting(*this, allow);
        if (allow) FState = state;
    } else {
        // Every other change, such as normal to hovered, is applied without events.
        FState = state;
    }
    // Reached after each commit or refusal past the checks above. The early return for an
    // unselectable item skips this redraw.
    if (FList) FList->Invalidate();
}

void TCustomItem::Click() {
    // The list is read before the handlers run, because the item's handler may free the item, and
    // FList with it.
    TAdvPolyList* list = FList;
    if (FOnItemClick) FOnItemClick(this, this);
    if (list) list->ItemClicked(*this);
}

void TCustomItem::Draw(HDC dc, const RECT& area, bool focused) const {
    const TItemAppearance* appearance = Appearance();
    // Outside a list there is no appearance, so the item draws nothing, not even its focus
    // rectangle.
    if (!appearance) return;
    PaintFill(dc, area, appearance->StateFill(FState, FEnabled).Look());
    if (focused) DrawFocusRect(dc, &area);
    DrawContent(dc, area, *appearance);
}

}  // namespace pack
