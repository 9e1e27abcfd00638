// Builders of published property, method and field entries. A class lists
// its entries in its StaticClassInfo() with these, naming the setter or getter
// of each; the builders convert the stored value to the setter's type.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ClassInfo.h"
#include "Exceptions.h"
#include "FormValue.h"
#include "SetOf.h"

namespace classes {

class TComponent;

// Raised when a stored value does not fit the property it is given to.
[[noreturn]] void InvalidPropertyValue();

// Maps the identifiers that an integer property accepts in place of a number
// (clBtnFace, DEFAULT_CHARSET, ...) to their values.
using IdentToInt = std::optional<int64_t> (*)(std::string_view ident);

// One entry of a name table; EnumOf and SetOfNames search it in array order with SameText, so the
// first matching entry wins.
template <class E>
struct EnumName {
    const char* Name;
    E Value;
};

int64_t IntegerOf(const FormValue& value, IdentToInt idents = nullptr);
bool BooleanOf(const FormValue& value);
const std::string& StringOf(const FormValue& value);
double FloatOf(const FormValue& value);
const std::vector<uint8_t>& BytesOf(const FormValue& value);

// Only an Ident value is looked up; a name missing from the table raises, as does any other kind.
template <class E, size_t N>
E EnumOf(const FormValue& value, const EnumName<E> (&names)[N]) {
    if (value.Type != ValueType::Ident) InvalidPropertyValue();
    for (const auto& n : names)
        if (SameText(n.Name, value.Text)) return n.Value;
    InvalidPropertyValue();
}

// The dynamic_cast to C& throws std::bad_cast when the object handed to Assign is not a C.
template <class C, class Setter>
PropertyInfo ValueProperty(std::string name, Setter convertAndSet) {
    PropertyInfo p;
    p.Name = std::move(name);
    p.Kind = PropertyKind::Value;
    p.Assign = [convertAndSet](TObject& target, const FormValue& value) {
        convertAndSet(dynamic_cast<C&>(target), value);
    };
    return p;
}

// Each set element is looked up as an identifier, so one unknown name fails the whole set; a name
// listed twice sets the same bit once.
template <class E, size_t N>
SetOf<E> SetOfNames(const FormValue& value, const EnumName<E> (&names)[N]) {
    if (value.Type != ValueType::Set) InvalidPropertyValue();
    SetOf<E> set;
    for (const std::string& element : value.Elements) set.Include(EnumOf(FormValue::Ident(element), names));
    return set;
}

// The value is narrowed with static_cast, so 300 given to a setter taking uint8_t arrives as 44.
template <class C, class T>
PropertyInfo IntegerProperty(std::string name, void (C::*setter)(T), IdentToInt idents = nullptr) {
    return ValueProperty<C>(std::move(name), [setter, idents](C& c, const FormValue& v) {
        (c.*setter)(static_cast<T>(IntegerOf(v, idents)));
    });
}

template <class C>
PropertyInfo BooleanProperty(std::string name, void (C::*setter)(bool)) {
    return ValueProperty<C>(std::move(name), [setter](C& c, const FormValue& v) { (c.*setter)(BooleanOf(v)); });
}

template <class C>
PropertyInfo StringProperty(std::string name, void (C::*setter)(const std::string&)) {
    return ValueProperty<C>(std::move(name), [setter](C& c, const FormValue& v) { (c.*setter)(StringOf(v)); });
}

// Accepts the integer kinds too, through FloatOf.
template <class C>
PropertyInfo FloatProperty(std::string name, void (C::*setter)(double)) {
    return ValueProperty<C>(std::move(name), [setter](C& c, const FormValue& v) { (c.*setter)(FloatOf(v)); });
}

template <class C>
PropertyInfo BinaryProperty(std::string name, void (C::*setter)(const std::vector<uint8_t>&)) {
    return ValueProperty<C>(std::move(name), [setter](C& c, const FormValue& v) { (c.*setter)(BytesOf(v)); });
}

// names is captured by reference, so the table must outlive the entry; a static array does.
template <class C, class E, size_t N>
PropertyInfo EnumProperty(std::string name, void (C::*setter)(E), const EnumName<E> (&names)[N]) {
    return ValueProperty<C>(std::move(name),
                            [setter, &names](C& c, const FormValue& v) { (c.*setter)(EnumOf(v, names)); });
}

template <class C, class E, size_t N>
PropertyInfo SetProperty(std::string name, void (C::*setter)(SetOf<E>), const EnumName<E> (&names)[N]) {
    return ValueProperty<C>(std::move(name),
                            [setter, &names](C& c, const FormValue& v) { (c.*setter)(SetOfNames(v, names)); });
}

// A nested object ("Font") whose own properties the stream sets one by one.
template <class C, class T>
PropertyInfo ObjectProperty(std::string name, T* (C::*getter)() const) {
    // No Assign is set: the getter hands back the nested object, whose own properties are then set
    // one by one; the T* converts to TPersistent*, so T must derive from it.
    PropertyInfo p;
    p.Name = std::move(name);
    p.Kind = PropertyKind::Object;
    p.ObjectOf = [getter](TObject& target) -> TPersistent* { return (dynamic_cast<C&>(target).*getter)(); };
    return p;
}

template <class C, class T>
PropertyInfo CollectionProperty(std::string name, T* (C::*getter)() const) {
    // Same getter entry as an object property; only the kind differs.
    PropertyInfo p = ObjectProperty(std::move(name), getter);
    p.Kind = PropertyKind::Collection;
    return p;
}

template <class C, class T>
PropertyInfo LinkProperty(std::string name, void (C::*setter)(T*)) {
    PropertyInfo p;
    p.Name = std::move(name);
    p.Kind = PropertyKind::Link;
    // A null component clears the link; a component of the wrong class raises instead of being
    // passed on as null.
    p.AssignLink = [setter](TObject& target, TComponent* component) {
        T* linked = component ? dynamic_cast<T*>(component) : nullptr;
        if (component && !linked) InvalidPropertyValue();
        (dynamic_cast<C&>(target).*setter)(linked);
    };
    return p;
}

template <class C, class Handler>
PropertyInfo EventProperty(std::string name, void (C::*setter)(Handler)) {
    using Event = std::remove_cvref_t<Handler>;
    PropertyInfo p;
    p.Name = std::move(name);
    p.Kind = PropertyKind::Event;
    // The handler must hold exactly the setter's parameter type without const or reference, e.g.
    // std::function<void()> for a setter taking const std::function<void()>&; anything else
    // raises.
    p.AssignEvent = [setter](TObject& target, const std::any& handler) {
        const Event* event = std::any_cast<Event>(&handler);
        if (!event) InvalidPropertyValue();
        (dynamic_cast<C&>(target).*setter)(*event);
    };
    return p;
}

template <class C, class... Args>
PublishedMethod Method(std::string name, void (C::*method)(Args...)) {
    // The returned std::function keeps a raw pointer to the object, so it must not be called after
    // the object is gone.
    return {std::move(name), [method](TObject& self) -> std::any {
                C* object = &dynamic_cast<C&>(self);
                return std::function<void(Args...)>(
                    [object, method](Args... args) { (object->*method)(std::forward<Args>(args)...); });
            }};
}

template <class C, class T>
PublishedField Field(std::string name, T* C::*field) {
    return {std::move(name),
            [field](TObject& owner, TComponent* component) {
                // Unlike LinkProperty, a component of another class sets the field to null without
                // raising; the third member points at T's class info.
                dynamic_cast<C&>(owner).*field = component ? dynamic_cast<T*>(component) : nullptr;
            },
            &T::StaticClassInfo};
}

}  // namespace classes
