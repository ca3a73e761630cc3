/*
 * Keeps timers in one vector and walks it by index on each update, since callbacks may add timers
 * or start a nested update. Cancelling only sets a flag; the outermost update erases flagged
 * timers once its walk is over, so indexes stay valid meanwhile.
 */
#include "engine/core/scheduler.h"

#include <algorithm>

#include "engine/core/error.h"

namespace ondavel {

TimerId Scheduler::schedule(const Lifetime& owner, Tick tick, double interval, int repeats, double delay) {
    Timer timer{++_lastId,           owner.token(), std::move(tick), std::max(0.0, interval), std::max(1, repeats),
                std::max(0.0, delay)};
    // The walk's fixed count already leaves out new timers; this flag also hides them from an
    // update nested inside a callback.
    timer.fresh = _depth > 0;
    _timers.push_back(std::move(timer));
    return _lastId;
}

void Scheduler::cancel(TimerId id) {
    for (auto& timer : _timers)
        if (timer.id == id) timer.cancelled = true;
}

bool Scheduler::isScheduled(TimerId id) const {
    return std::any_of(_timers.begin(), _timers.end(),
                       [id](const Timer& t) { return t.id == id && !t.cancelled && t.owner.alive(); });
}

size_t Scheduler::size() const {
    return std::count_if(_timers.begin(), _timers.end(),
                         [](const Timer& t) { return !t.cancelled && t.owner.alive(); });
}

void Scheduler::update(double dt) {
    ++_depth;
    const size_t count = _timers.size();
    for (size_t i = 0; i < count; ++i) {
        Timer* timer = &_timers[i];
        if (timer->cancelled || timer->fresh) continue;
        if (!timer->owner.alive()) {
            timer->cancelled = true;
            continue;
        }
        if (timer->owner.held()) continue;
        timer->sinceLast += dt;
        if (timer->delay > 0) {
            timer->delay -= dt;
            // The tolerance absorbs rounding, so a delay counted down in fractions does not cost
            // an extra frame.
            if (timer->delay > 1e-9) continue;
            timer->elapsed = timer->interval;  // the first call comes right when the delay ends
        } else {
            timer->elapsed += dt;
        }
        if (timer->elapsed + 1e-9 < timer->interval) continue;
        // Keep the remainder for steady rates, but never more than one interval of backlog.
        timer->elapsed = timer->interval > 0 ? std::min(timer->elapsed - timer->interval, timer->interval) : 0;
        double since = timer->sinceLast;
        timer->sinceLast = 0;
        // Marked before the callback runs, so isScheduled is already false inside the last call.
        if (--timer->repeatsLeft <= 0) timer->cancelled = true;
        Tick tick = timer->tick;  // the vector may grow while the callback runs
        guarded("timer", [&] { tick(since); });
    }
    --_depth;
    if (_depth == 0) {
        std::erase_if(_timers, [](const Timer& t) { return t.cancelled; });
        for (auto& timer : _timers) timer.fresh = false;
    }
}

}  // namespace ondavel
