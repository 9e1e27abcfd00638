// Setting a published value property by its dotted path from an object
// ("TabAppearance.Font.Name"), as a stored form would set it: through the
// property's own field or setter, so the object hears of the change as it
// does while a form is read. Style presets and run-time changes use it.
#pragma once

#include <string_view>

#include "FormValue.h"
#include "Object.h"

namespace classes {

struct PropertyInfo;

// Where a dotted path leads from an object: every part before the last names
// an object property, followed to its object. Property is the one the last
// part names, Object the object that has it. When a part names no property,
// or one before the last no object property, Property is null and Part is
// that part; when an object property on the way holds no object, Object is
// null and Property is that object property.
struct PropertyOnPath {
    TObject* Object = nullptr;
    const PropertyInfo* Property = nullptr;
    std::string_view Part;
};
PropertyOnPath FindPropertyOnPath(TObject& root, std::string_view path);

// Raises EInvalidOperation for a path that names no value property.
void AssignPropertyPath(TObject& root, std::string_view path, const FormValue& value);

}  // namespace classes
