// Collections: ordered lists of items that stored forms fill item by item
// (status bar panels and the like). The collection owns its items.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Object.h"

namespace classes {

class TCollection;

class TCollectionItem : public TPersistent {
public:
    DECLARE_CLASS_INFO()
    explicit TCollectionItem(TCollection& collection) : FCollection(collection) {}
    TCollection& Collection() const { return FCollection; }
    int Index() const;

private:
    TCollection& FCollection;
};

class TCollection : public TPersistent {
public:
    DECLARE_CLASS_INFO()
    using ItemFactory = std::function<std::unique_ptr<TCollectionItem>(TCollection&)>;

    explicit TCollection(ItemFactory factory) : FFactory(std::move(factory)) {}

    TCollectionItem* Add();
    void Clear();
    int Count() const { return static_cast<int>(FItems.size()); }
    TCollectionItem* Items(int index) const { return FItems.at(static_cast<size_t>(index)).get(); }
    int IndexOf(const TCollectionItem* item) const;

protected:
    // Told after every change of the list, so an owner can lay itself out anew.
    virtual void Changed() {}

private:
    ItemFactory FFactory;
    std::vector<std::unique_ptr<TCollectionItem>> FItems;
};

// A collection of items of one class, made with their collection as argument.
template <class Item>
TCollection::ItemFactory ItemsOf() {
    return [](TCollection& c) { return std::make_unique<Item>(c); };
}

}  // namespace classes
