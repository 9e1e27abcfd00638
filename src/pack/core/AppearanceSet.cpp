/*
 * Registers the appearance-set base with class info, without fields of its own, under
 * TNotifyPersistent.
 */
#include "core/AppearanceSet.h"

#include "ClassInfo.h"

namespace pack {

const classes::TClassInfo& TAppearanceSet::StaticClassInfo() {
    static const classes::TClassInfo info("TAppearanceSet", &TNotifyPersistent::StaticClassInfo());
    return info;
}

}  // namespace pack
