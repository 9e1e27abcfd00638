/*
 * Registers the four sides as integer fields so that forms can store them; the parent's info
 * supplies the rest.
 */
#include "polylist/ItemMargins.h"

#include "ClassInfo.h"
#include "ValueField.h"

namespace pack {

const classes::TClassInfo& TItemMargins::StaticClassInfo() {
    using M = TItemMargins;
    // Built once, on the first call.
    static const classes::TClassInfo info = [] {
        classes::TClassInfo c("TItemMargins", &TNotifyPersistent::StaticClassInfo());
        c.Add(IntegerField("Left", &M::FLeft));
        c.Add(IntegerField("Top", &M::FTop));
        c.Add(IntegerField("Right", &M::FRight));
        c.Add(IntegerField("Bottom", &M::FBottom));
        return c;
    }();
    return info;
}

}  // namespace pack
