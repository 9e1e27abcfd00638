/*
 * Registers the preview menu item's one stored value, its caption, on top of the collection item's
 * class info.
 */
#include "previewmenu/AdvPreviewMenuItem.h"

#include "ClassInfo.h"
#include "ValueField.h"

namespace pack {

const classes::TClassInfo& TAdvPreviewMenuItem::StaticClassInfo() {
    using namespace classes;
    static const TClassInfo info = [] {
        TClassInfo c("TAdvPreviewMenuItem", &TCollectionItem::StaticClassInfo());
        c.Add(StringField("Caption", &TAdvPreviewMenuItem::FCaption));
        return c;
    }();
    return info;
}

}  // namespace pack
