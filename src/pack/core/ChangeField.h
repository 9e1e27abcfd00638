// Setters of components repaint only when a value really changes; this sets
// the field and tells whether it did.
#pragma once

namespace pack {

template <class T>
bool ChangeField(T& field, const T& value) {
    if (field == value) return false;
    field = value;
    return true;
}

}  // namespace pack
