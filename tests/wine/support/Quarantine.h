// Catching a control that is used after it freed itself: its memory is
// poisoned and kept instead of freed, so a later write shows and a later call
// through it faults; a fault then ends the test program at once with a
// message, instead of waiting on the system's crash report.
#pragma once

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace testsupport {

// The memory of the one object freed last, poisoned and kept.
struct Quarantine {
    static constexpr unsigned char Poison = 0xDD;
    static inline void* Block = nullptr;
    static inline size_t Size = 0;
    static bool Untouched() {
        const auto* bytes = static_cast<const unsigned char*>(Block);
        return Block && std::all_of(bytes, bytes + Size, [](unsigned char b) { return b == Poison; });
    }
    static void Empty() {
        std::free(Block);
        Block = nullptr;
        Size = 0;
    }
};

// An object whose delete poisons its memory and keeps it in the quarantine.
template <class Object>
class Quarantined : public Object {
public:
    using Object::Object;
    static void* operator new(size_t size) {
        void* block = std::malloc(size);
        if (!block) throw std::bad_alloc();
        return block;
    }
    static void operator delete(void* block, size_t size) {
        Quarantine::Empty();
        std::memset(block, Quarantine::Poison, size);
        Quarantine::Block = block;
        Quarantine::Size = size;
    }
};

// While it lives, a fault ends the program with a message and exit code 3;
// afterwards the quarantine is emptied.
class EndOnFault {
public:
    EndOnFault() : FPrevious(SetUnhandledExceptionFilter(Report)) {}
    ~EndOnFault() {
        SetUnhandledExceptionFilter(FPrevious);
        Quarantine::Empty();
    }
    EndOnFault(const EndOnFault&) = delete;
    EndOnFault& operator=(const EndOnFault&) = delete;

private:
    static LONG WINAPI Report(EXCEPTION_POINTERS*) {
        std::fputs("A freed object was used after its handler freed it: the program faulted.\n", stderr);
        std::fflush(stderr);
        ExitProcess(3);
    }
    LPTOP_LEVEL_EXCEPTION_FILTER FPrevious;
};

}  // namespace testsupport
