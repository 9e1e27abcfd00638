// Writes a form tree in the text form that ParseTextForm reads, indented by
// two spaces a level. Strings are quoted, with control characters and
// everything past ASCII written as #codes; long strings are split into
// pieces joined with '+'; binary values are hex lines of 32 bytes.
//
// Parsing the text gives back the same tree whenever the tree holds the
// kinds the parser chooses. The kinds only a binary stream has (Single,
// Double, Currency, Date, UTF8String) are written as plain floats and
// strings. Real values that are not finite have no text form and raise
// EFilerError.
#pragma once

#include "FormValue.h"

#include <string>

namespace classes {

std::string WriteTextForm(const FormObject& root);

}  // namespace classes
