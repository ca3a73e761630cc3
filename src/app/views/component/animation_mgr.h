#pragma once

#include <utility>
#include <vector>

#include "engine/core/lifetime.h"

namespace ondavel {

class Animation;

// The ticker of the frame animations (`animationMgr()`): advances every registered animation once per `update`.
// It has no timer of its own: the fishing scene, and the path editor, call it every frame, so frame animations move
// only while one of them runs. Registrations change from inside a tick (a finished animation's callback removes its
// view, or starts another) take effect at its end, the last request for an animation winning; one removed during
// a tick gets no further update in it, one added is first updated in the next.
class AnimationMgr {
public:
    AnimationMgr() = default;
    AnimationMgr(const AnimationMgr&) = delete;
    AnimationMgr& operator=(const AnimationMgr&) = delete;

    const Lifetime& lifetime() const { return _lifetime; }

    void update(double dt);
    void add(Animation& animation);
    void remove(Animation& animation);
    bool contains(const Animation& animation) const;
    size_t size() const { return _registered.size(); }

private:
    bool registered(const Animation* animation) const;
    void request(Animation* animation, bool wanted);

    Lifetime _lifetime;
    // In the order of registration.
    std::vector<Animation*> _registered;
    bool _walking = false;
    // What the walk has been asked, in order of first request: the animation and whether it should stay registered.
    std::vector<std::pair<Animation*, bool>> _requests;
    // Removed during this walk: not to be touched again in it, even when added back.
    std::vector<const Animation*> _removed;
};

}  // namespace ondavel
