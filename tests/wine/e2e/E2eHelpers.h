// What the end-to-end tests share: the program's windows as a user finds
// them, the registry value the program looks for, and a clean end to a run.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "DialogProbe.h"
#include "IconProbe.h"
#include "ProcessRunner.h"

namespace e2e {

// The key and value the program's registry test looks for, and what it says.
inline constexpr wchar_t RegistryTestKey[] = L"SoftWare\\Quillmoor_HKCU";
inline constexpr wchar_t RegistryTestValue[] = L"Value_Quillmoor_HKCU";
inline constexpr wchar_t FoundText[] =
    L"OK! Found: Value_Quillmoor_HKCU in \rHKEY_CURRENT_USER\\SoftWare\\Quillmoor_HKCU";
inline constexpr wchar_t NotFoundText[] =
    L"ERROR! Not found: Value_Quillmoor_HKCU in \rHKEY_CURRENT_USER\\SoftWare\\Quillmoor_HKCU";
inline constexpr wchar_t MainWindowClass[] = L"TTMSForm3";
inline constexpr wchar_t ApplicationWindowClass[] = L"TApplication";

// The program under test: the one that QUILLMOOR_EXE names (a Unix path) when
// it is set, as for a run against the 32-bit build; otherwise the build's own.
std::wstring Quillmoor();

enum class RegistryState { KeyAbsent, KeyWithoutValue, ValuePresent };

// Puts the key in that state for as long as the object lives; afterwards the
// key is gone again, as it is in a fresh prefix.
class RegistryTestSetting {
public:
    explicit RegistryTestSetting(RegistryState state);
    ~RegistryTestSetting();
    RegistryTestSetting(const RegistryTestSetting&) = delete;
    RegistryTestSetting& operator=(const RegistryTestSetting&) = delete;
};

// The first top-level window of the process with that window class, or none.
HWND WindowOfClass(DWORD processId, const std::wstring& className);
// Waits until the process shows a window of that class, and gives it.
HWND WaitForShownWindow(DWORD processId, const std::wstring& className);
// Returns once the program has handled everything it was busy with and reads
// its messages again: what it shows afterwards is what it settled on.
bool WaitUntilIdle(HWND window);

// Asks a window of another process about an icon it shows (IconProbe.h):
// which of the system's standard icons it is, that there is none, or its
// fingerprint; NoAnswer when the window did not answer.
iconprobe::Answer IconShown(HWND window, iconprobe::Subject subject);

RECT ClientRect(HWND window);
RECT WindowRect(HWND window);

// Ends a run the ordinary way after the test has seen what it wanted: the box
// is answered with OK, the main window, of the given class, comes up and is
// closed; returns the program's exit code, or ~0 when any step failed.
DWORD FinishRun(testsupport::ProcessRunner& program, const testsupport::MessageBoxView& box,
                const std::wstring& mainWindowClass = MainWindowClass);

}  // namespace e2e
