// A realistic form, in the canonical layout of the text form writer, that
// holds every value kind the text form has, nested objects with flags, and
// strings split across lines. Shared by the tests that need a whole form.
#pragma once

#include "StreamBuilder.h"

#include <string_view>

namespace classes::test {

std::string_view SampleFormText();

// The sample compiled to a binary stream.
Bytes SampleFormStream();

}  // namespace classes::test
