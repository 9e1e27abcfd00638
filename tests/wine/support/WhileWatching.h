// Running an action on this thread (the window's thread, which a modal box or
// menu holds) while another thread keeps watching for what it brings up.
#pragma once

#include <functional>

namespace testsupport {

// Calls `watch` on another thread, over and over, until the action has ended;
// each call should look once and return soon.
void RunWhileWatching(const std::function<void()>& action, const std::function<void()>& watch);

}  // namespace testsupport
