/*
 * Walks a dotted path from a root object through its nested object properties and writes a
 * stored-form value into the value property that the last segment names. A missing segment, or one
 * of the wrong kind, throws with the full path.
 */
#include "core/StylePreset.h"

#include <string>

#include "ClassInfo.h"
#include "Exceptions.h"

namespace pack {

namespace {

[[noreturn]] void NoSuchProperty(std::string_view path) {
    throw classes::EInvalidOperation("No value property " + std::string(path));
}

}  // namespace

void AssignPropertyPath(classes::TObject& root, std::string_view path, const classes::FormValue& value) {
    classes::TObject* object = &root;
    size_t start = 0;
    // For "TabAppearance.Font.Name" the loop resolves TabAppearance and then Font, leaving start
    // at "Name" for the final lookup.
    for (size_t dot; (dot = path.find('.', start)) != std::string_view::npos; start = dot + 1) {
        const classes::PropertyInfo* nested = object->ClassInfo().FindProperty(path.substr(start, dot - start));
        if (!nested || nested->Kind != classes::PropertyKind::Object) NoSuchProperty(path);
        object = nested->ObjectOf(*object);
    }
    const classes::PropertyInfo* property = object->ClassInfo().FindProperty(path.substr(start));
    if (!property || property->Kind != classes::PropertyKind::Value) NoSuchProperty(path);
    property->Assign(*object, value);
}

}  // namespace pack
