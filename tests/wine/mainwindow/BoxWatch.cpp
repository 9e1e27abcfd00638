/*
 * Counts the message boxes of this process that a check, run by RunWhileWatching alongside the
 * action, finds and dismisses with OK; the zero wait keeps each check from blocking.
 */
#include "BoxWatch.h"

#include <windows.h>

#include <chrono>

#include "DialogProbe.h"
#include "WhileWatching.h"

namespace mainwindow {

int BoxesAnsweredDuring(const std::function<void()>& action) {
    int answered = 0;
    RunWhileWatching(action, [&] {
        if (const auto box = testsupport::WaitForMessageBox(GetCurrentProcessId(), std::chrono::milliseconds(0))) {
            testsupport::Dismiss(*box, testsupport::Dismissal::ClickOk);
            ++answered;
        }
    });
    return answered;
}

}  // namespace mainwindow
