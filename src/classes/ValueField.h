// The one form in which classes declare a stored value: a published property
// that writes straight into a member and calls the object's Changed() when,
// and only when, the value differs from what the member holds. Classes keep
// hand-written setters only for values whose change does more than that.
//
// The member is named by a pointer to member, or by a path into a member
// struct (a look of a per-state appearance: InMember(&A::FHot, &Look::Color)).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "Properties.h"

namespace classes {

// Stores the value and answers whether the field changed; setters that carry
// behaviour use it to act only on a real change.
template <class T, class V>
bool AssignChanged(T& field, V&& value) {
    if (field == value) return false;
    field = std::forward<V>(value);
    return true;
}

// A value kept in a struct member of the object: (object.*Part).*Value.
template <class C, class Part, class T>
struct MemberPath {
    Part C::*PartMember;
    T Part::*ValueMember;
};

template <class C, class Part, class T>
constexpr MemberPath<C, Part, T> InMember(Part C::*part, T Part::*value) {
    return {part, value};
}

template <class M>
struct FieldAccess;

template <class C, class T>
struct FieldAccess<T C::*> {
    using Object = C;
    using Value = T;
    static T& Of(C& object, T C::*member) { return object.*member; }
};

template <class C, class Part, class T>
struct FieldAccess<MemberPath<C, Part, T>> {
    using Object = C;
    using Value = T;
    static T& Of(C& object, const MemberPath<C, Part, T>& path) { return (object.*path.PartMember).*path.ValueMember; }
};

// The property for a member whose stored value `convert` turns into the member's type.
template <class M, class Convert>
PropertyInfo ConvertedField(std::string name, M member, Convert convert) {
    using Access = FieldAccess<M>;
    using C = typename Access::Object;
    using T = typename Access::Value;
    return ValueProperty<C>(std::move(name), [member, convert](C& object, const FormValue& value) {
        if (AssignChanged(Access::Of(object, member), static_cast<T>(convert(value)))) object.Changed();
    });
}

// An integer, or a value such as a colour that stored forms may also give by
// an identifier (clNone, DEFAULT_CHARSET), which `idents` converts.
template <class M>
PropertyInfo IntegerField(std::string name, M member, IdentToInt idents = nullptr) {
    return ConvertedField(std::move(name), member,
                          [idents](const FormValue& value) { return IntegerOf(value, idents); });
}

template <class M>
PropertyInfo BooleanField(std::string name, M member) {
    return ConvertedField(std::move(name), member, BooleanOf);
}

template <class M>
PropertyInfo StringField(std::string name, M member) {
    return ConvertedField(std::move(name), member, StringOf);
}

// An enumeration given by the names of its values.
template <class M, class E, size_t N>
PropertyInfo EnumField(std::string name, M member, const EnumName<E> (&names)[N]) {
    return ConvertedField(std::move(name), member, [&names](const FormValue& value) { return EnumOf(value, names); });
}

// A set given by the names of its elements.
template <class M, class E, size_t N>
PropertyInfo SetField(std::string name, M member, const EnumName<E> (&names)[N]) {
    return ConvertedField(std::move(name), member,
                          [&names](const FormValue& value) { return SetOfNames(value, names); });
}

}  // namespace classes
