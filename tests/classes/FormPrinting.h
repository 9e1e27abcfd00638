// Lets GoogleTest show form trees in their text form when an expectation
// fails, instead of as raw object bytes.
#pragma once

#include "FormValue.h"

#include <ostream>

namespace classes {

void PrintTo(const FormObject& form, std::ostream* out);
void PrintTo(const FormValue& value, std::ostream* out);

}  // namespace classes
