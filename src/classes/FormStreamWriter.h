// Writes a form tree as a binary form stream, each value as exactly the kind
// the tree holds, so that a stream read into a tree is written back byte for
// byte. Trees built in code can hold what no stream can store (an empty
// class name, a 300 in an Int8, a Null inside a list, ...); those raise
// EFilerError naming the place in the tree instead of writing a stream that
// would not read back.
#pragma once

#include "FormValue.h"

#include <cstdint>
#include <vector>

namespace classes {

std::vector<uint8_t> WriteFormStream(const FormObject& root);

}  // namespace classes
