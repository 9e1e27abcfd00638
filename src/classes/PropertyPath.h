// Setting a published value property by its dotted path from an object
// ("TabAppearance.Font.Name"), as a stored form would set it: through the
// property's own field or setter, so the object hears of the change as it
// does while a form is read. Style presets and run-time changes use it.
#pragma once

#include <string_view>

#include "FormValue.h"
#include "Object.h"

namespace classes {

// Raises EInvalidOperation for a path that names no value property.
void AssignPropertyPath(TObject& root, std::string_view path, const FormValue& value);

}  // namespace classes
