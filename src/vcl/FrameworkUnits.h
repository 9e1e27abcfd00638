// The framework's entries in the table of unit initialisations, in link order.
#pragma once

#include <span>

#include "Runtime.h"

namespace vcl {

std::span<const UnitInfo> FrameworkUnits();

}  // namespace vcl
