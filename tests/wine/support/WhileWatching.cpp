/*
 * Runs the action on the calling thread while a second thread calls watch about every 10 ms until
 * the action ends.
 */
#include "WhileWatching.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace testsupport {

void RunWhileWatching(const std::function<void()>& action, const std::function<void()>& watch) {
    std::atomic<bool> done = false;
    std::thread watcher([&] {
        while (!done) {
            watch();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    try {
        action();
    } catch (...) {
        // Joined before rethrowing, since the watcher holds done by reference.
        done = true;
        watcher.join();
        throw;
    }
    done = true;
    watcher.join();
}

}  // namespace testsupport
