// An entry of a preview menu's lists (its buttons, menu items and sub menu
// items): so far only its caption, as no list of the program holds any.
#pragma once

#include <string>

#include "Collection.h"

namespace pack {

class TAdvPreviewMenuItem : public classes::TCollectionItem {
public:
    DECLARE_CLASS_INFO()
    using TCollectionItem::TCollectionItem;

    const std::string& Caption() const { return FCaption; }
    // The menu lays its items out anew each time it is shown: a changed value needs nothing more.
    void Changed() {}

private:
    std::string FCaption;
};

}  // namespace pack
