#include "Exceptions.h"

#include <utility>

namespace classes {

// Not inlined, so that the return address is the code that made the exception.
[[gnu::noinline]] Exception::Exception(std::string message)
    : FMessage(std::move(message)), FRaiseAddress(__builtin_return_address(0)) {}

}  // namespace classes
