#include "previewmenu/AdvPreviewMenuItem.h"

#include "ClassInfo.h"
#include "Properties.h"

namespace pack {

const classes::TClassInfo& TAdvPreviewMenuItem::StaticClassInfo() {
    using namespace classes;
    static const TClassInfo info = [] {
        TClassInfo c("TAdvPreviewMenuItem", &TCollectionItem::StaticClassInfo());
        c.Add(StringProperty("Caption", &TAdvPreviewMenuItem::SetCaption));
        return c;
    }();
    return info;
}

}  // namespace pack
