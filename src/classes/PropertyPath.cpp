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

void AssignPropertyPath(TObject& root, std::string_view path, const FormValue& value) {
    TObject* object = &root;
    size_t start = 0;
    for (size_t dot; (dot = path.find('.', start)) != std::string_view::npos; start = dot + 1) {
        const PropertyInfo* nested = object->ClassInfo().FindProperty(path.substr(start, dot - start));
        if (!nested || nested->Kind != PropertyKind::Object) NoSuchProperty(path);
        object = nested->ObjectOf(*object);
    }
    const PropertyInfo* property = object->ClassInfo().FindProperty(path.substr(start));
    if (!property || property->Kind != PropertyKind::Value) NoSuchProperty(path);
    property->Assign(*object, value);
}

}  // namespace classes
