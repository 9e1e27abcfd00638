/*
 * Looks up the theme functions at run time rather than linking to them, so a missing library or
 * export gives false.
 */
#include "Themes.h"

#include <windows.h>
#include <shlwapi.h>

namespace vcl {

namespace {

template <class Function>
Function Import(const wchar_t* library, const char* name) {
    // The library is loaded and not freed here, so the returned pointer stays usable.
    HMODULE module = LoadLibraryW(library);
    return module ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}

bool CommonControls6Loaded() {
    using DllGetVersionProc = HRESULT(CALLBACK*)(DLLVERSIONINFO*);
    auto getVersion = Import<DllGetVersionProc>(L"comctl32.dll", "DllGetVersion");
    DLLVERSIONINFO version = {};
    version.cbSize = sizeof version;
    // getVersion is checked before the call, so version is not read when the export is missing.
    return getVersion && SUCCEEDED(getVersion(&version)) && version.dwMajorVersion >= 6;
}

}  // namespace

bool ThemesEnabled() {
    using BoolProc = BOOL(WINAPI*)();
    auto isThemeActive = Import<BoolProc>(L"uxtheme.dll", "IsThemeActive");
    auto isAppThemed = Import<BoolProc>(L"uxtheme.dll", "IsAppThemed");
    return isThemeActive && isAppThemed && isThemeActive() && isAppThemed() && CommonControls6Loaded();
}

}  // namespace vcl
