/*
 * Keeps the list's items as an ordered vector of pointers it does not own, together with the
 * appearance it owns and watches. Add ignores an item that is already listed, and Remove and Move
 * raise Changed only when the order actually changes.
 */
#include "polylist/ItemList.h"

#include <algorithm>

#include "ClassInfo.h"
#include "Properties.h"

namespace pack {

const classes::TClassInfo& TItemList::StaticClassInfo() {
    static const classes::TClassInfo info = [] {
        classes::TClassInfo c("TItemList", &TNotifyPersistent::StaticClassInfo());
        c.Add(classes::ObjectProperty("Appearance", &TItemList::Appearance));
        return c;
    }();
    return info;
}

TItemList::TItemList(classes::TComponent& holder) : FAppearance(std::make_unique<TItemAppearance>(holder)) {
    Watch(*FAppearance);
}

// A linear search; positions are not cached, because Move changes them.
int TItemList::IndexOf(const TCustomItem* item) const {
    const auto it = std::find(FItems.begin(), FItems.end(), item);
    return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
}

void TItemList::Add(TCustomItem& item) {
    // A second Add of the same item does nothing and raises no notice.
    if (IndexOf(&item) >= 0) return;
    FItems.push_back(&item);
    Changed();
}

void TItemList::Remove(const TCustomItem& item) {
    // std::erase answers how many it removed; zero means the item was not listed.
    if (std::erase(FItems, &item)) Changed();
}

void TItemList::Move(TCustomItem& item, int index) {
    const int from = IndexOf(&item);
    // With five items, index 9 becomes 4 and -2 becomes 0.
    const int to = std::clamp(index, 0, Count() - 1);
    if (from < 0 || from == to) return;
    // Erasing first and then inserting at to leaves the item exactly at to: A B C D, moving A to
    // 2, becomes B C D, then B C A D.
    FItems.erase(FItems.begin() + from);
    FItems.insert(FItems.begin() + to, &item);
    Changed();
}

}  // namespace pack
