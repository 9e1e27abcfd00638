// Builds components from a stored form: the root's settings first, then the
// components depth first in stored order, each created, placed on its parent,
// named and given its settings. A class named there is looked for among the
// classes of the root's published fields first, then in the registry. Links are resolved in the order they were
// read once the whole form is in, and then every component read is told it
// has been loaded, the root first. A read made while another is under way (a
// frame reading its own stored form while it is created for the form that
// embeds it) resolves its own links at its own end, but leaves the telling to
// the outermost read, which tells each component once.
#pragma once

#include <cstdint>
#include <span>

#include "FormValue.h"

namespace classes {

class TComponent;

// Reads a stored form into an existing root (a form or a frame). Raises
// EReadError for a malformed stream or a setting that cannot be applied, and
// EClassNotFound for a component class that neither a field of the root holds
// nor anybody registered.
void ReadRootComponent(TComponent& root, const FormObject& form);
void ReadRootComponent(TComponent& root, std::span<const uint8_t> stream);

}  // namespace classes
