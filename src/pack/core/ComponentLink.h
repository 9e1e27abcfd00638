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

// A link to a component of another family, used through the interface of
// core that it implements. The component is kept as well: it is what a free
// notification names, when the interface can no longer be reached.
template <class I>
struct InterfaceLink {
    classes::TComponent* Component = nullptr;
    I* Interface = nullptr;
};

template <class I>
bool SetLink(classes::TComponent& self, InterfaceLink<I>& link, I* value) {
    if (value == link.Interface) return false;
    auto* component = dynamic_cast<classes::TComponent*>(value);
    SetLink(self, link.Component, component);
    link.Interface = component ? value : nullptr;
    return true;
}

}  // namespace pack
