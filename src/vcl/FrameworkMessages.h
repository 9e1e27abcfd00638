// Messages the framework sends among its own controls.
#pragma once

#include <windows.h>

namespace vcl {

// A WM_COMMAND that a parent window passes back to the child control it came from.
constexpr UINT CN_COMMAND = 0xBC00 + WM_COMMAND;

}  // namespace vcl
