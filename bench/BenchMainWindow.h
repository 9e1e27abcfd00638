// What the drop-down benchmarks share: the program's main window made in
// this process the way the program makes it (the runtime started with the
// framework's and the pack's units, the main form created, its first
// registry box answered) and shown; and the handling of this thread's
// messages, as the program's loop handles them, while a condition is awaited.
#pragma once

#include <windows.h>

#include <functional>

#include "Unit3.h"

namespace bench {

TTMSForm3& StartMainWindow();

// Handles messages, one at a time, until the condition holds; false when the time ran out first.
bool HandleMessagesUntil(const std::function<bool()>& condition, DWORD timeoutMs = 5000);

}  // namespace bench
