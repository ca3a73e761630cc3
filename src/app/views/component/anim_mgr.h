#pragma once

#include <functional>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/core/scheduler.h"

namespace ondavel {

// The deferred-call queue of the skeletal nodes (the app's `animMgr`): every call a node makes on the skeletal
// runtime, and every skeleton it gives back to the cache, is queued here and run on the next frame, in the order
// queued. A call whose target has gone is skipped.
class AnimMgr {
public:
    AnimMgr() = default;
    AnimMgr(const AnimMgr&) = delete;
    AnimMgr& operator=(const AnimMgr&) = delete;

    void addCall(const Lifetime& target, std::function<void()> call);
    // Drops the calls still queued for `target`.
    void removeCall(const Lifetime& target);
    // Runs what is queued now; calls queued meanwhile wait for the next run.
    void flush();
    size_t pending() const { return _calls.size(); }

private:
    struct Call {
        LifeToken target;
        std::function<void()> call;
    };
    std::vector<Call> _calls;
    TimerId _timer = 0;
    Lifetime _lifetime;
};

}  // namespace ondavel
