// A published colour held in a plain field. Appearance objects carry dozens
// of colours that need no setter of their own: the stored value (a number or
// a colour name such as clNone) goes straight into the field, and when it
// differs from the field's value the object's Changed() tells whoever draws with it.
#pragma once

#include <string>
#include <utility>

#include "Colors.h"
#include "Properties.h"

namespace vcl {

template <class C>
classes::PropertyInfo ColorField(std::string name, TColor C::*member) {
    return classes::ValueProperty<C>(std::move(name), [member](C& object, const classes::FormValue& value) {
        const auto color = static_cast<TColor>(classes::IntegerOf(value, IdentToColor));
        if (object.*member == color) return;
        object.*member = color;
        object.Changed();
    });
}

}  // namespace vcl
