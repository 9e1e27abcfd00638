// Finding and reading the stored forms that the program carries as RT_RCDATA
// resources named after their classes.
#pragma once

#include "ClassInfo.h"

namespace classes {
class TComponent;
}

namespace vcl {

// Reads into the instance every stored form found for the classes of its
// chain below rootClass (TForm, TFrame), ancestors first. Raises
// EResNotFound when none of them has one.
void InitInheritedComponent(classes::TComponent& instance, const classes::TClassInfo& rootClass);

}  // namespace vcl
