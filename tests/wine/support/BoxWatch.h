// Counting the message boxes an action brings up: another thread answers
// each box of this process with OK while the action runs, so an action that
// shows a box where it should not cannot hang the test.
#pragma once

#include <functional>

namespace testsupport {

int BoxesAnsweredDuring(const std::function<void()>& action);

}  // namespace testsupport
