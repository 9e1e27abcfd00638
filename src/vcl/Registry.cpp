/*
 * Keeps one open registry key below a root and reaches the registry only through the table from
 * CurrentRegistryApi. OpenKey opens the new key before it closes the old one, so a failed open
 * leaves the current key and path as they were.
 */
#include "Registry.h"

#include "RegistryApi.h"

namespace vcl {

RegistryApi& CurrentRegistryApi() {
    // Built once on first use and handed out by reference, so a change to an entry reaches every
    // later call.
    static RegistryApi api{RegOpenKeyExW, RegCreateKeyExW, RegQueryValueExW, RegCloseKey};
    return api;
}

TRegistry::TRegistry(REGSAM access) : FAccess(access) {}

TRegistry::~TRegistry() { CloseKey(); }

void TRegistry::SetRootKey(HKEY root) {
    if (root == FRootKey) return;
    CloseKey();
    FRootKey = root;
}

bool TRegistry::OpenKey(const std::wstring& key, bool canCreate) {
    const bool absolute = !key.empty() && key.front() == L'\\';
    const std::wstring relative = absolute ? key.substr(1) : key;
    // With "Software\A" open, "B" opens under it and records the path "Software\A\B", while "\B"
    // opens under the root and records "B".
    const HKEY base = (absolute || !FCurrentKey) ? FRootKey : FCurrentKey;
    const RegistryApi& api = CurrentRegistryApi();
    HKEY opened = nullptr;
    if (canCreate)
        FLastError = api.CreateKeyEx(base, relative.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, FAccess, nullptr,
                                     &opened, nullptr);
    else
        FLastError = api.OpenKeyEx(base, relative.c_str(), 0, FAccess, &opened);
    if (FLastError != ERROR_SUCCESS) return false;
    const std::wstring path = (absolute || FCurrentPath.empty()) ? relative : FCurrentPath + L"\\" + relative;
    CloseKey();
    FCurrentKey = opened;
    FCurrentPath = path;
    return true;
}

bool TRegistry::ValueExists(const std::wstring& name) {
    DWORD type = 0, size = 0;
    FLastError = CurrentRegistryApi().QueryValueEx(FCurrentKey, name.c_str(), nullptr, &type, nullptr, &size);
    return FLastError == ERROR_SUCCESS;
}

void TRegistry::CloseKey() {
    if (!FCurrentKey) return;
    CurrentRegistryApi().CloseKey(FCurrentKey);
    FCurrentKey = nullptr;
    FCurrentPath.clear();
}

}  // namespace vcl
