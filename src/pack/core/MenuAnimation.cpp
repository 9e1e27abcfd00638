#include "core/MenuAnimation.h"

#include <windows.h>

namespace pack {

namespace {

// What the running instances of the program in the user's session share: how
// many run, and the setting the first of them found. The first to start
// saves the user's setting and the last to end restores it, so instances
// that overlap never save the "off" that another one set.
struct SharedMenuAnimation {
    LONG Instances;
    BOOL Saved;
};

constexpr wchar_t SectionName[] = L"Local\\Quillmoor.MenuAnimation";
constexpr wchar_t LockName[] = L"Local\\Quillmoor.MenuAnimation.Lock";

HANDLE Section = nullptr;
SharedMenuAnimation* Shared = nullptr;
// Where the section cannot be had, the instance keeps the count and the setting alone.
SharedMenuAnimation OwnState{};

// Holds the session's lock on the shared state while it lives.
class SessionLock {
public:
    SessionLock() : FMutex(CreateMutexW(nullptr, FALSE, LockName)) {
        if (FMutex) WaitForSingleObject(FMutex, INFINITE);
    }
    ~SessionLock() {
        if (!FMutex) return;
        ReleaseMutex(FMutex);
        CloseHandle(FMutex);
    }
    SessionLock(const SessionLock&) = delete;
    SessionLock& operator=(const SessionLock&) = delete;

private:
    HANDLE FMutex;
};

SharedMenuAnimation& OpenShared() {
    Section =
        CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(SharedMenuAnimation), SectionName);
    if (Section) Shared = static_cast<SharedMenuAnimation*>(MapViewOfFile(Section, FILE_MAP_WRITE, 0, 0, 0));
    return Shared ? *Shared : OwnState;
}

void CloseShared() {
    if (Shared) UnmapViewOfFile(Shared);
    if (Section) CloseHandle(Section);
    Shared = nullptr;
    Section = nullptr;
}

void SetMenuAnimation(BOOL on) {
    SystemParametersInfoW(SPI_SETMENUANIMATION, 0, reinterpret_cast<void*>(static_cast<INT_PTR>(on)), SPIF_SENDCHANGE);
}

}  // namespace

void SaveAndDisableMenuAnimation() {
    const SessionLock lock;
    SharedMenuAnimation& state = OpenShared();
    if (state.Instances++ == 0) SystemParametersInfoW(SPI_GETMENUANIMATION, 0, &state.Saved, 0);
    SetMenuAnimation(FALSE);
}

void RestoreMenuAnimation() {
    const SessionLock lock;
    SharedMenuAnimation& state = Shared ? *Shared : OwnState;
    if (--state.Instances == 0) SetMenuAnimation(state.Saved);
    CloseShared();
}

}  // namespace pack
