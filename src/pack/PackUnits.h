// The component pack's entries in the table of unit initialisations, in link order.
#pragma once

#include <span>

#include "Runtime.h"

namespace pack {

std::span<const vcl::UnitInfo> PackUnits();

}  // namespace pack
