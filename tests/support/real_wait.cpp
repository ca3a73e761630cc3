/*
 * Polls on the calling thread against the steady clock, which does not jump when the system time
 * is set; waitPaced wraps the caller's turn and leaves the deadline and the order of turn and
 * check to waitUntil.
 */
#include "support/real_wait.h"

#include <algorithm>
#include <optional>
#include <thread>

namespace ondavel::test {

bool waitUntil(const std::function<bool()>& done, const std::function<void()>& turn) {
    const auto deadline = std::chrono::steady_clock::now() + HANG_GUARD;
    while (std::chrono::steady_clock::now() < deadline) {
        turn();
        if (done()) return true;
        std::this_thread::yield();
    }
    return false;
}

bool waitPaced(const std::function<bool()>& done, double maxStep, const std::function<void(double dt)>& turn) {
    using Clock = std::chrono::steady_clock;
    std::optional<Clock::time_point> last;
    return waitUntil(done, [&] {
        const auto now = Clock::now();
        // With maxStep 0.05, a turn 0.02 s after the last gets 0.02, and one 0.3 s after it gets
        // 0.05.
        const double real = last ? std::chrono::duration<double>(now - *last).count() : maxStep;
        last = now;
        turn(std::min(real, maxStep));
    });
}

}  // namespace ondavel::test
