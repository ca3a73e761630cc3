/*
 * Turns a row of the animation table into frames, timing and size for the view's own Animation,
 * and wraps the end-of-play callback so that removal can follow it. `play` loads the row and sets
 * the callback before it starts the animation, so a row that fails to load throws with nothing
 * started.
 */
#include "app/views/component/animation_view.h"

#include <fmt/format.h>

#include "app/app.h"
#include "config/animation_row.h"
#include "engine/core/error.h"
#include "engine/engine.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/sprite_frame_cache.h"

namespace ondavel {

AnimationView::AnimationView(AnimationViewParams params)
    : _animation(Ref<Sprite>(this)), _autoRemove(params.autoRemove) {
    setName(std::move(params.name));
    // Called even with an empty callback, because the wrapper it installs also carries out the
    // automatic removal.
    setCallback(std::move(params.callback));
    if (params.resId) setResId(*params.resId);
}

void AnimationView::setCallback(std::function<void()> callback) {
    _callback = std::move(callback);
    _animation.setCallback([this] {
        // The callback may remove this view, or destroy it.
        const Ref<AnimationView> self(this);
        // A copy is run, so a callback that calls `setCallback` or `play` does not replace the
        // function being executed.
        if (std::function<void()> run = _callback) run();
        if (self && self->_autoRemove) self->removeFromParent();
    });
}

void AnimationView::setResId(int id) {
    if (_resId == id) return;
    const auto table = _C<AnimationRow>();
    const AnimationRow* row = table.find(id);
    require(row != nullptr, fmt::format("animation config id[{}] is invalid", id));
    // The frames are gathered before anything is changed, so a missing one throws with the earlier
    // row still loaded. A start of 5 and a length of 3 ask for frames 5, 6 and 7.
    std::vector<std::shared_ptr<SpriteFrame>> frames;
    for (int number = row->start; number < row->start + row->length; ++number) {
        const std::string name = row->frame(number);
        auto frame = engine().frames().find(name);
        require(frame != nullptr, fmt::format("animation config id[{}]: no atlas has the frame {}", id, name));
        frames.push_back(std::move(frame));
    }
    // Read before the frames are moved into the animation.
    const Size size = frames.front()->originalSize;
    _animation.setFrames(std::move(frames));
    _animation.setInterval(row->interval);
    _animation.setTimes(row->times);
    _configScale = row->scale;
    _resId = id;
    setSize(size);
    setScale(static_cast<float>(row->scale));
}

void AnimationView::play(PlayParams params) {
    if (params.resId) setResId(*params.resId);
    if (params.callback) setCallback(std::move(params.callback));
    _animation.play();
}

void AnimationView::onExit() {
    _animation.destroy();
    Sprite::onExit();
}

}  // namespace ondavel
