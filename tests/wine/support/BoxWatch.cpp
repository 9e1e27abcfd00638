/*
 * Counts the message boxes that come up while an action runs. The step handed to RunWhileWatching
 * looks for a box of this process without waiting, clicks its OK and counts it.
 */
#include "BoxWatch.h"

#include <windows.h>

#include <chrono>

#include "DialogProbe.h"
#include "WhileWatching.h"

namespace testsupport {

int BoxesAnsweredDuring(const std::function<void()>& action) {
    int answered = 0;
    RunWhileWatching(action, [&] {
        if (const auto box = WaitForMessageBox(GetCurrentProcessId(), std::chrono::milliseconds(0))) {
            Dismiss(*box, Dismissal::ClickOk);
            ++answered;
        }
    });
    return answered;
}

}  // namespace testsupport
