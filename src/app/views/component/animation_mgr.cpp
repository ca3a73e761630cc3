/*
 * Ticks the registered animations and keeps the list unchanged while doing so. An animation's
 * callback may add or remove animations, itself included, so changes made during a walk are held
 * as requests and applied after it. The list holds plain pointers, which is why an animation must
 * be removed before it is destroyed.
 */
#include "app/views/component/animation_mgr.h"

#include <algorithm>

#include "app/views/component/animation.h"

namespace ondavel {

bool AnimationMgr::registered(const Animation* animation) const {
    return std::find(_registered.begin(), _registered.end(), animation) != _registered.end();
}

void AnimationMgr::update(double dt) {
    if (_walking) return;
    _walking = true;
    // Nothing is added to or taken from the list during the walk, so it can be walked by index.
    for (size_t i = 0; i < _registered.size(); ++i) {
        Animation* animation = _registered[i];
        // An animation removed earlier in this walk may already be destroyed, so its pointer is
        // compared but not followed.
        if (std::find(_removed.begin(), _removed.end(), animation) != _removed.end()) continue;
        animation->update(dt);
    }
    _walking = false;
    // An animation added during the walk gets its first update on the next tick.
    for (const auto& [animation, wanted] : _requests) {
        const auto at = std::find(_registered.begin(), _registered.end(), animation);
        if (wanted && at == _registered.end()) _registered.push_back(animation);
        if (!wanted && at != _registered.end()) _registered.erase(at);
    }
    _requests.clear();
    _removed.clear();
}

void AnimationMgr::add(Animation& animation) {
    if (_walking)
        request(&animation, true);
    else if (!registered(&animation))
        _registered.push_back(&animation);
}

void AnimationMgr::remove(Animation& animation) {
    if (_walking) {
        request(&animation, false);
        _removed.push_back(&animation);
        return;
    }
    const auto at = std::find(_registered.begin(), _registered.end(), &animation);
    if (at != _registered.end()) _registered.erase(at);
}

bool AnimationMgr::contains(const Animation& animation) const {
    // A pending request outranks the list, which is out of date during a walk.
    for (const auto& [requested, wanted] : _requests)
        if (requested == &animation) return wanted;
    return registered(&animation);
}

// Keeps one request per animation, the latest winning: remove followed by add leaves it
// registered.
void AnimationMgr::request(Animation* animation, bool wanted) {
    for (auto& [requested, want] : _requests) {
        if (requested == animation) {
            want = wanted;
            return;
        }
    }
    _requests.emplace_back(animation, wanted);
}

}  // namespace ondavel
