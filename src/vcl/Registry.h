// A registry key opened under a root key, in the manner of the framework's
// registry class: open a key by path, ask whether a value exists, close.
#pragma once

#include <windows.h>

#include <string>

namespace vcl {

class TRegistry {
public:
    // Starts at HKEY_CURRENT_USER with no key open; keys are opened with `access`.
    explicit TRegistry(REGSAM access = KEY_ALL_ACCESS);
    ~TRegistry();
    TRegistry(const TRegistry&) = delete;
    TRegistry& operator=(const TRegistry&) = delete;

    HKEY RootKey() const { return FRootKey; }
    // Closes the open key when the root changes; setting the same root does nothing.
    void SetRootKey(HKEY root);
    REGSAM Access() const { return FAccess; }
    HKEY CurrentKey() const { return FCurrentKey; }
    const std::wstring& CurrentPath() const { return FCurrentPath; }
    LONG LastError() const { return FLastError; }

    // Opens the key (a path starting with "\" is taken from the root, any other
    // from the open key), creating it only when canCreate is set. On success
    // the opened key becomes the open key; on failure nothing changes.
    bool OpenKey(const std::wstring& key, bool canCreate);
    // True when a value of that name can be queried in the open key.
    bool ValueExists(const std::wstring& name);
    // Closes the open key. Nothing is flushed: writes reach the disk when Windows decides.
    void CloseKey();

private:
    HKEY FRootKey = HKEY_CURRENT_USER;
    REGSAM FAccess;
    HKEY FCurrentKey = nullptr;
    std::wstring FCurrentPath;
    LONG FLastError = ERROR_SUCCESS;
};

}  // namespace vcl
