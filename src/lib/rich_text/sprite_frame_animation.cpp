/*
 * Adds up frame time until the delay is reached and then shows the next sprite frame.
 */
#include "lib/rich_text/sprite_frame_animation.h"

#include "engine/core/error.h"
#include "engine/render/sprite_frame.h"
#include "engine/scene/sprite.h"

namespace ondavel {

SpriteFrameAnimation::SpriteFrameAnimation(std::vector<std::shared_ptr<SpriteFrame>> frames, double delay, bool loop)
    : _frames(std::move(frames)), _delay(delay), _loop(loop) {
    require(!_frames.empty() && _frames.front() != nullptr, "SpriteFrameAnimation - it needs at least one frame");
    _sprite = &add<Sprite>(_frames.front());
    _sprite->setAnchor({0, 0});
    setSize(_frames.front()->originalSize);
    setCascadeOpacity(true);
    setCascadeColor(true);
    scheduleUpdate();
}

void SpriteFrameAnimation::update(double dt) {
    // A node that has never been on the stage still hears the scheduler.
    if (!isRunning()) return;
    _gathered += dt;
    if (_gathered < _delay) return;
    // Subtracts instead of zeroing to keep the remainder: with delay 0.2 and steps of 0.15, the
    // second step advances and leaves 0.1.
    _gathered -= _delay;
    if (++_frameNumber > static_cast<int>(_frames.size())) {
        _frameNumber = 1;
        if (!_loop) unscheduleUpdate();
    }
    // A null entry leaves the previous picture up while the number still moves on.
    if (const auto& frame = _frames[_frameNumber - 1]) _sprite->setFrame(frame);
}

}  // namespace ondavel
