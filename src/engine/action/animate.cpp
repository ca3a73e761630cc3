/*
 * Plays a list of sprite frames as a finite action. The duration is fixed at construction from the
 * frame count, the loops and the delay, so update only has to turn progress into a place in the
 * list. Start has to come first, since it finds the sprite and remembers the frame that a restore
 * puts back.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/action/actions.h"
#include "engine/core/error.h"
#include "engine/scene/sprite.h"

namespace ondavel {
namespace {

// Shows each frame for an equal share of the duration, through the list `loops` times.
class FrameAnimation final : public FiniteAction {
public:
    FrameAnimation(std::vector<std::shared_ptr<SpriteFrame>> frames, double delayPerFrame, AnimateOptions options)
        : FiniteAction(static_cast<double>(frames.size()) * options.loops * delayPerFrame),
          _frames(std::move(frames)),
          _options(options) {}

    void update(double t) override {
        const size_t shows = _frames.size() * static_cast<size_t>(_options.loops);
        if (shows == 0 || !_sprite) return;  // no sprite: start has already reported it
        if (t >= 1 && _options.restoreOriginal) {
            // `shows` is one past the last index used below, so the restored frame is not mistaken
            // for one already shown.
            show(_original, shows);
            return;
        }
        // 4 frames and 2 loops make 8 shows: t = 0.7 gives floor(5.6) = 5, and 5 % 4 picks frame
        // 1. The clamp keeps t = 1 on show 7 and holds an easing's overshoot inside the list.
        const double at = std::clamp(std::floor(t * static_cast<double>(shows)), 0.0, static_cast<double>(shows - 1));
        const auto index = static_cast<size_t>(at);
        show(_frames[index % _frames.size()], index);
    }

protected:
    void onStart() override {
        _sprite = dynamic_cast<Sprite*>(&node());
        require(_sprite != nullptr, "animate() - the target is not a sprite");
        _original = _sprite->frame();
        // Without this a restarted one-frame animation would find index 0 already shown and not
        // set it.
        _shown = kNone;
    }
    void onStop() override {
        // Covers a run cut short, where update never reached 1.
        if (_options.restoreOriginal && _sprite) _sprite->setFrame(_original);
    }

private:
    static constexpr size_t kNone = static_cast<size_t>(-1);

    // Sets the frame only when the shown one changes: `which` numbers the frames shown so far.
    void show(const std::shared_ptr<SpriteFrame>& frame, size_t which) {
        if (which == _shown) return;
        _shown = which;
        _sprite->setFrame(frame);
    }

    std::vector<std::shared_ptr<SpriteFrame>> _frames;
    AnimateOptions _options;
    Sprite* _sprite = nullptr;
    std::shared_ptr<SpriteFrame> _original;
    size_t _shown = kNone;
};

}  // namespace

FiniteActionPtr animate(std::vector<std::shared_ptr<SpriteFrame>> frames, double delayPerFrame,
                        AnimateOptions options) {
    // A negative count would turn into a huge one in update's cast to size_t; 0 is allowed and
    // plays no frame.
    require(options.loops >= 0, "animate() - negative loop count");
    return std::make_unique<FrameAnimation>(std::move(frames), delayPerFrame, options);
}

}  // namespace ondavel
