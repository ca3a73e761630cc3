/*
 * Queues calls with the life token of their target and runs them from a single next-frame timer.
 */
#include "app/views/component/anim_mgr.h"

#include "engine/core/error.h"
#include "engine/engine.h"

namespace ondavel {

void AnimMgr::addCall(const Lifetime& target, std::function<void()> call) {
    _calls.push_back({target.token(), std::move(call)});
    if (_timer == 0 || !engine().scheduler().isScheduled(_timer))
        _timer = engine().scheduler().nextFrame(_lifetime, [this] { flush(); });
}

void AnimMgr::removeCall(const Lifetime& target) {
    const LifeToken token = target.token();
    std::erase_if(_calls, [&](const Call& c) { return c.target == token; });
}

void AnimMgr::flush() {
    // Cleared before the calls run, and the queue is moved out, so a call that queues another arms
    // a new timer and leaves this loop's list untouched.
    _timer = 0;
    auto calls = std::move(_calls);
    _calls.clear();
    for (auto& call : calls) {
        if (!call.target.alive()) continue;
        guarded("animMgr call", call.call);
    }
}

}  // namespace ondavel
