/*
 * Registers class info and relays change notices from nested persistent objects to OnChange.
 */
#include "NotifyPersistent.h"

#include "ClassInfo.h"

namespace classes {

const TClassInfo& TNotifyPersistent::StaticClassInfo() {
    static const TClassInfo info("TNotifyPersistent", &TPersistent::StaticClassInfo());
    return info;
}

void TNotifyPersistent::Changed() {
    if (OnChange) OnChange();
}

void TNotifyPersistent::Watch(TNotifyPersistent& part) {
    // Overwrites any handler part had; this is captured, so this must outlive part.
    part.OnChange = [this] { Changed(); };
}

}  // namespace classes
