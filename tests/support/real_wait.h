#pragma once

#include <chrono>
#include <functional>

namespace ondavel::test {

// How long a wait on another thread or process (a decode, a loopback peer, a child) may take before the test calls
// it a hang. Far beyond the slowest run of a loaded machine, so that a test passes on the event it waits for and
// never on the machine's speed; still under the test runner's own limit, so that a hang fails with the test's word.
inline constexpr std::chrono::seconds HANG_GUARD = std::chrono::minutes(5);

// Calls `turn` until `done` holds after it; false when HANG_GUARD passes first.
bool waitUntil(const std::function<bool()>& done, const std::function<void()>& turn);

// As waitUntil, for turns that step the manual clock: each turn gets the real time since the previous one, at most
// `maxStep`, so that game time never runs ahead of the threads that the test waits on and no time limit of the game
// runs out only because the machine is slow. The first turn gets `maxStep`.
bool waitPaced(const std::function<bool()>& done, double maxStep, const std::function<void(double dt)>& turn);

}  // namespace ondavel::test
