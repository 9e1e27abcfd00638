// GDI+'s C++ classes. The build leaves the COM declarations out of
// windows.h, and GDI+ needs them (streams, property ids), so they come first.
#pragma once

#include <windows.h>
#include <objidl.h>
// Only now, with what it builds on declared:
#include <gdiplus.h>
