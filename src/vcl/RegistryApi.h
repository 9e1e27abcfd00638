// The Windows registry functions that TRegistry calls, gathered in one table
// so that a test can watch every call the class makes.
#pragma once

#include <windows.h>

namespace vcl {

struct RegistryApi {
    decltype(&RegOpenKeyExW) OpenKeyEx;
    decltype(&RegCreateKeyExW) CreateKeyEx;
    decltype(&RegQueryValueExW) QueryValueEx;
    decltype(&RegCloseKey) CloseKey;
};

// The table in use: the system's functions unless a test has put others in place.
RegistryApi& CurrentRegistryApi();

}  // namespace vcl
