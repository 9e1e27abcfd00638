// The items of a poly list in their order, and how they look. An item's
// index is its place here; moving an item numbers all of them again.
#pragma once

#include <memory>
#include <vector>

#include "NotifyPersistent.h"
#include "polylist/ItemAppearance.h"

namespace pack {

class TCustomItem;

class TItemList : public classes::TNotifyPersistent {
public:
    DECLARE_CLASS_INFO()
    // The holder keeps the appearance's links (see TItemAppearance).
    explicit TItemList(classes::TComponent& holder);

    TItemAppearance* Appearance() const { return FAppearance.get(); }

    int Count() const { return static_cast<int>(FItems.size()); }
    TCustomItem* Items(int index) const { return FItems.at(static_cast<size_t>(index)); }
    // -1 for an item that is not in the list.
    int IndexOf(const TCustomItem* item) const;
    // The items in order, as they are now: callers that raise events walk this copy.
    std::vector<TCustomItem*> Snapshot() const { return FItems; }

    void Add(TCustomItem& item);
    void Remove(const TCustomItem& item);
    // Puts the item at the index, clamped to the list; the others keep their order.
    void Move(TCustomItem& item, int index);

private:
    std::unique_ptr<TItemAppearance> FAppearance;
    std::vector<TCustomItem*> FItems;
};

}  // namespace pack
