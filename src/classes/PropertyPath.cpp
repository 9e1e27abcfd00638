/*
 * Walks a dotted path through object properties and assigns the value property at its end through
 * that property's Assign.
 */
#include "PropertyPath.h"

#include <string>

#include "ClassInfo.h"
#include "Exceptions.h"

namespace classes {

namespace {

[[noreturn]] void NoSuchProperty(std::string_view path) {
    throw EInvalidOperation("No value property " + std::string(path));
}

}  // namespace

PropertyOnPath FindPropertyOnPath(TObject& root, std::string_view path) {
    TObject* object = &root;
    size_t start = 0;
    // For "Font.Name" the loop takes "Font", follows it to its object, and leaves "Name" for the
    // lookup after the loop.
    for (size_t dot; (dot = path.find('.', start)) != std::string_view::npos; start = dot + 1) {
        const std::string_view part = path.substr(start, dot - start);
        const PropertyInfo* nested = object->ClassInfo().FindProperty(part);
        // Part views into path, so it stays valid only while the caller's path does.
        if (!nested || nested->Kind != PropertyKind::Object) return {object, nullptr, part};
        object = nested->ObjectOf(*object);
        if (!object) return {nullptr, nested, part};
    }
    const std::string_view last = path.substr(start);
    return {object, object->ClassInfo().FindProperty(last), last};
}

void AssignPropertyPath(TObject& root, std::string_view path, const FormValue& value) {
    const PropertyOnPath found = FindPropertyOnPath(root, path);
    // Only the Value kind is accepted, so a path ending in an object property such as "Font"
    // raises.
    if (!found.Object || !found.Property || found.Property->Kind != PropertyKind::Value) NoSuchProperty(path);
    found.Property->Assign(*found.Object, value);
}

}  // namespace classes
