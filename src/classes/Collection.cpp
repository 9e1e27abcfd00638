/*
 * Gives the item and collection classes their class information, both below TPersistent, and
 * implements the owning item list. Add makes each item through the factory given at construction,
 * appends it and reports the change through Changed; Clear empties the list; IndexOf searches it
 * linearly.
 */
#include "Collection.h"

#include <algorithm>

#include "ClassInfo.h"

namespace classes {

const TClassInfo& TCollectionItem::StaticClassInfo() {
    static const TClassInfo info("TCollectionItem", &TPersistent::StaticClassInfo());
    return info;
}

const TClassInfo& TCollection::StaticClassInfo() {
    static const TClassInfo info("TCollection", &TPersistent::StaticClassInfo());
    return info;
}

int TCollectionItem::Index() const { return FCollection.IndexOf(this); }

TCollectionItem* TCollection::Add() {
    FItems.push_back(FFactory(*this));
    Changed();
    return FItems.back().get();
}

void TCollection::Clear() {
    // Clearing an empty collection reports no change.
    if (FItems.empty()) return;
    FItems.clear();
    Changed();
}

int TCollection::IndexOf(const TCollectionItem* item) const {
    auto it = std::find_if(FItems.begin(), FItems.end(), [item](const auto& p) { return p.get() == item; });
    // Gives -1 for an item that is not in this collection, null included.
    return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
}

}  // namespace classes
