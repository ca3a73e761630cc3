/*
 * Advances a sprite's frame by gathering the tick time passed to update. Playing registers the
 * animation with the shared ticker; stopping only makes update return early, and the animation
 * stays registered until destroy.
 */
#include "app/views/component/animation.h"

#include "app/app.h"
#include "app/views/component/animation_mgr.h"
#include "engine/scene/sprite.h"

namespace ondavel {

Animation::Animation(Ref<Sprite> target, Callback callback)
    : _target(std::move(target)), _callback(std::move(callback)) {}

Animation::~Animation() {
    destroy();
}

void Animation::setFrames(std::vector<std::shared_ptr<SpriteFrame>> frames) {
    _frames = std::move(frames);
    stop();
}

void Animation::setInterval(int milliseconds) {
    _interval = milliseconds / 1000.0;
}

void Animation::setTimes(int times) {
    _playsDone = 0;
    _times = times;
}

double Animation::getTotalTime() const {
    return _times * static_cast<double>(_frames.size()) * _interval;
}

void Animation::play() {
    _stopped = false;
    show();
    AnimationMgr& ticker = animationMgr();
    _ticker = ticker;
    ticker.add(*this);
}

void Animation::stop() {
    _stopped = true;
    _frameIndex = 1;
    _time = 0;
    _playsDone = 0;
}

void Animation::update(double dt) {
    if (_stopped || _paused || _frames.empty()) return;
    _time += dt;
    // The remainder is kept for later ticks. With an interval of 0.1, a tick of 0.25 shows one new
    // frame and leaves 0.15, so the next tick advances again.
    if (_time < _interval) return;
    _time -= _interval;
    // Running past the last frame ends a play. With 3 frames and 2 times, the first wrap shows
    // frame 1 again; the second stops the run after frame 3 has had its full interval.
    if (++_frameIndex > getFrameCount()) {
        _frameIndex = 1;
        if (!isLoop() && ++_playsDone >= _times) {
            // The last frame stays. The callback may destroy this animation, so it runs last, from a copy.
            _stopped = true;
            if (Callback callback = _callback) callback();
            return;
        }
    }
    show();
}

void Animation::destroy() {
    if (AnimationMgr* ticker = _ticker.get()) ticker->remove(*this);
    _ticker.reset();
}

void Animation::show() {
    Sprite* target = _target.get();
    // Frame indexes count from 1, the vector from 0.
    if (target && !_frames.empty()) target->setFrame(_frames[static_cast<size_t>(_frameIndex) - 1]);
}

}  // namespace ondavel
