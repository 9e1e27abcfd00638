// The classes that stored forms may name. Units register their component
// classes when they are initialised; reading a form looks them up by name.
#pragma once

#include <string_view>

// windows.h makes RegisterClass a macro for its own RegisterClassW; it must
// not rename the framework's function in a file that included windows.h first.
#ifdef RegisterClass
#undef RegisterClass
#endif

namespace classes {

class TClassInfo;

// Registers a class; registering the same class again is harmless, another
// class under a name already taken raises EFilerError.
void RegisterClass(const TClassInfo& info);
void UnRegisterClass(const TClassInfo& info);
// The class of that name, in any letter case, or null.
const TClassInfo* GetClass(std::string_view name);
// As GetClass, but raises EClassNotFound when there is none.
const TClassInfo& FindClass(std::string_view name);

}  // namespace classes
