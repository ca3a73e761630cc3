#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "engine/core/lifetime.h"

namespace ondavel {

using TimerId = uint64_t;

// The global scheduler: every-frame, repeating, one-shot and next-frame callbacks, each belonging to an owner and
// never called once the owner is gone; while the owner is paused its timers stand still. A callback may cancel
// itself or any other timer, or schedule new ones, which start on the next update. Timers fire in insertion order.
class Scheduler {
public:
    using Tick = std::function<void(double elapsed)>;
    static constexpr int forever = std::numeric_limits<int>::max();

    // Calls `tick` every `interval` seconds (every frame when 0) after a first `delay`, `repeats` times in all.
    // `tick` receives the time since its last call. At most one call per update.
    TimerId schedule(const Lifetime& owner, Tick tick, double interval, int repeats = forever, double delay = 0);
    TimerId everyFrame(const Lifetime& owner, Tick tick) { return schedule(owner, std::move(tick), 0); }
    TimerId every(const Lifetime& owner, double interval, std::function<void()> fn) {
        return schedule(owner, [fn = std::move(fn)](double) { fn(); }, interval);
    }
    TimerId after(const Lifetime& owner, double delay, std::function<void()> fn) {
        return schedule(owner, [fn = std::move(fn)](double) { fn(); }, 0, 1, delay);
    }
    // Runs `fn` once at the next update.
    TimerId nextFrame(const Lifetime& owner, std::function<void()> fn) { return after(owner, 0, std::move(fn)); }

    void cancel(TimerId id);
    bool isScheduled(TimerId id) const;
    // Advances every timer by `dt` seconds.
    void update(double dt);
    size_t size() const;

private:
    struct Timer {
        TimerId id;
        LifeToken owner;
        Tick tick;
        double interval;
        int repeatsLeft;
        double delay;
        double elapsed = 0;
        double sinceLast = 0;
        bool cancelled = false;
        bool fresh = true;  // added during the current update: waits for the next
    };

    std::vector<Timer> _timers;
    TimerId _lastId = 0;
    int _depth = 0;
};

}  // namespace ondavel
