// Setting a property that links one component to another: the old link's
// free notification is dropped and the new one's asked for, so the linking
// component hears when the linked one is destroyed and can clear the link.
#pragma once

#include "Component.h"

namespace pack {

// Answers whether the link changed.
template <class T>
bool SetLink(classes::TComponent& self, T*& link, T* value) {
    if (value == link) return false;
    if (link) self.RemoveFreeNotification(link);
    link = value;
    if (link) self.FreeNotification(link);
    return true;
}

}  // namespace pack
