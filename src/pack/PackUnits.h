// The component pack's entries in the table of unit initialisations, in link order.
#pragma once

#include <span>

#include "Runtime.h"

namespace pack {

std::span<const vcl::UnitInfo> PackUnits();

// Registers the pack's component classes, so stored forms can name them.
// Its own unit initialisation calls it; registering twice is harmless.
void RegisterPackClasses();

}  // namespace pack
