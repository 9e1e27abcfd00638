// Published enumeration, Boolean and integer settings kept in plain members
// of an appearance set, the companions of vcl::ColorField: storing a new
// value calls the object's Changed(); storing the value it has does nothing.
#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include "Properties.h"

namespace pack {

template <class C, class T, class Convert>
classes::PropertyInfo ConvertedField(std::string name, T C::*member, Convert convert) {
    return classes::ValueProperty<C>(std::move(name), [member, convert](C& object, const classes::FormValue& value) {
        const T converted = convert(value);
        if (object.*member == converted) return;
        object.*member = converted;
        object.Changed();
    });
}

template <class C, class E, size_t N>
classes::PropertyInfo EnumField(std::string name, E C::*member, const classes::EnumName<E> (&names)[N]) {
    return ConvertedField(std::move(name), member,
                          [&names](const classes::FormValue& value) { return classes::EnumOf(value, names); });
}

template <class C>
classes::PropertyInfo BooleanField(std::string name, bool C::*member) {
    return ConvertedField(std::move(name), member, classes::BooleanOf);
}

template <class C>
classes::PropertyInfo IntegerField(std::string name, int C::*member) {
    return ConvertedField(std::move(name), member,
                          [](const classes::FormValue& value) { return static_cast<int>(classes::IntegerOf(value)); });
}

}  // namespace pack
