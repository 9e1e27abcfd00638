#include "GdiObjects.h"

#include <windows.h>
#include <winternl.h>

#include <cstdint>

namespace testsupport {

namespace {

#ifdef _WIN64
// An entry of the GDI handle table that the process environment block points
// to; an entry whose type is 0 is free. Wine leaves the owner 0 in its own
// table of the process.
struct GdiHandleEntry {
    uint64_t Object;
    uint16_t ProcessId;
    uint16_t Count;
    uint16_t Unique;
    uint8_t Type;
    uint8_t Flags;
    uint64_t UserPointer;
};
static_assert(sizeof(GdiHandleEntry) == 24);

constexpr size_t HandleTableOffset = 0xF8;  // of GdiSharedHandleTable in the 64-bit block
constexpr int HandleTableEntries = 0x10000;

int CountHandleTable() {
    PROCESS_BASIC_INFORMATION process = {};
    if (NtQueryInformationProcess(GetCurrentProcess(), ProcessBasicInformation, &process, sizeof process, nullptr) != 0)
        return 0;
    const auto* block = reinterpret_cast<const uint8_t*>(process.PebBaseAddress);
    const auto* table = *reinterpret_cast<const GdiHandleEntry* const*>(block + HandleTableOffset);
    if (!table) return 0;
    const auto owner = static_cast<uint16_t>(GetCurrentProcessId());
    int count = 0;
    for (int i = 0; i < HandleTableEntries; ++i)
        if (table[i].Type != 0 && (table[i].ProcessId == owner || table[i].ProcessId == 0)) ++count;
    return count;
}
#else
int CountHandleTable() { return 0; }
#endif

}  // namespace

int GdiObjectCount() {
    if (const DWORD counted = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS)) return static_cast<int>(counted);
    return CountHandleTable();
}

}  // namespace testsupport
