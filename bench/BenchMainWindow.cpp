#include "BenchMainWindow.h"

#include <cstdio>

#include "Application.h"
#include "DialogProbe.h"
#include "FrameworkUnits.h"
#include "PackUnits.h"
#include "Runtime.h"

namespace bench {

TTMSForm3& StartMainWindow() {
    vcl::StartRuntime({vcl::FrameworkUnits(), pack::PackUnits()});
    vcl::Application->Initialize();
    if (!testsupport::RunAndAnswer([] { vcl::Application->CreateForm(TMSForm3); })) {
        std::fputs("making the main window showed no registry box\n", stderr);
        vcl::Halt(1);
    }
    TMSForm3->Show();
    SetForegroundWindow(TMSForm3->Handle());
    HandleMessagesUntil([] { return false; }, 500);
    return *TMSForm3;
}

// One message at a time, so that the condition is looked at as soon as
// anything has changed; what Wine shows on the screen changes without a
// message, so an empty queue is waited on for a millisecond only.
bool HandleMessagesUntil(const std::function<bool()>& condition, DWORD timeoutMs) {
    const DWORD deadline = GetTickCount() + timeoutMs;
    while (!condition()) {
        if (GetTickCount() > deadline) return false;
        MSG msg;
        if (PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE))
            vcl::Application->HandleMessage();
        else
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);
    }
    return true;
}

}  // namespace bench
