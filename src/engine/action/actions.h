#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/action/action.h"
#include "engine/action/ease.h"
#include "engine/action/finite_action.h"
#include "engine/core/types.h"

// The actions a node runs, built by free functions that nest:
//     icon.runAction(forever(sequence(scaleTo(0.5, 1.1), scaleTo(1.0, 0.9), scaleTo(0.5, 1.0))));
// Durations are in seconds. "To" actions go from wherever the target is when they start; "by" actions add their
// change to it, so several may run on one node at once. A finite action's time past its end carries into what
// follows it in a sequence, a repeat or forever.
namespace ondavel {

struct SpriteFrame;

// --- Flow

// Waits.
FiniteActionPtr delay(double seconds);
// Calls `fn` once, when reached. It may remove the node, stop its actions or run new ones.
FiniteActionPtr call(std::function<void()> fn);
// Runs the parts one after another.
FiniteActionPtr sequence(std::vector<FiniteActionPtr> parts);
template <class... Parts>
    requires(std::convertible_to<Parts, FiniteActionPtr> && ...)
FiniteActionPtr sequence(Parts&&... parts) {
    std::vector<FiniteActionPtr> list;
    list.reserve(sizeof...(parts));
    (list.push_back(std::forward<Parts>(parts)), ...);
    return sequence(std::move(list));
}
// Runs the parts together; done when the longest is.
FiniteActionPtr parallel(std::vector<FiniteActionPtr> parts);
template <class... Parts>
    requires(std::convertible_to<Parts, FiniteActionPtr> && ...)
FiniteActionPtr parallel(Parts&&... parts) {
    std::vector<FiniteActionPtr> list;
    list.reserve(sizeof...(parts));
    (list.push_back(std::forward<Parts>(parts)), ...);
    return parallel(std::move(list));
}
// Runs `action` `times` times over, restarting it each time.
FiniteActionPtr repeat(int times, FiniteActionPtr action);
// Runs `action` over and over until stopped. An action of duration 0 runs once per frame.
ActionPtr forever(FiniteActionPtr action);

// --- Movement

FiniteActionPtr moveTo(double duration, Vec2 position);
FiniteActionPtr moveBy(double duration, Vec2 offset);
// Hops `jumps` times on the way, each hop `height` high.
FiniteActionPtr jumpTo(double duration, Vec2 position, float height, int jumps);
FiniteActionPtr jumpBy(double duration, Vec2 offset, float height, int jumps);
// Along a quadratic (one control point) or cubic (two) Bézier curve. For bezierBy every point is relative to the
// starting position.
FiniteActionPtr bezierTo(double duration, Vec2 control, Vec2 end);
FiniteActionPtr bezierTo(double duration, Vec2 control1, Vec2 control2, Vec2 end);
FiniteActionPtr bezierBy(double duration, Vec2 control, Vec2 end);
FiniteActionPtr bezierBy(double duration, Vec2 control1, Vec2 control2, Vec2 end);

// --- Transform

FiniteActionPtr scaleTo(double duration, float scale);
FiniteActionPtr scaleTo(double duration, float x, float y);
// Multiplies the starting scale.
FiniteActionPtr scaleBy(double duration, float factor);
FiniteActionPtr scaleBy(double duration, float x, float y);
// Degrees clockwise, the short way round (at most half a turn); ends at exactly `degrees`.
FiniteActionPtr rotateTo(double duration, float degrees);
FiniteActionPtr rotateBy(double duration, float degrees);

// --- Appearance

FiniteActionPtr fadeTo(double duration, uint8_t opacity);
FiniteActionPtr fadeIn(double duration);
FiniteActionPtr fadeOut(double duration);
FiniteActionPtr tintTo(double duration, Color3 color);
// Hides and shows the node `times` times, then leaves it as visible as it was, even when stopped early.
FiniteActionPtr blink(double duration, int times);
FiniteActionPtr show();
FiniteActionPtr hide();
// Removes the target from its parent; the node lives until the end of the frame.
FiniteActionPtr removeSelf();

struct AnimateOptions {
    // Times through the frames.
    int loops = 1;
    // Puts back the frame the sprite had before, at the end.
    bool restoreOriginal = false;
};
// Shows `frames` in turn on its target, which must be a Sprite, each for `delayPerFrame` seconds.
FiniteActionPtr animate(std::vector<std::shared_ptr<SpriteFrame>> frames, double delayPerFrame,
                        AnimateOptions options = {});

// --- Easing: remaps the progress of a finite action, composites included.

FiniteActionPtr easeIn(FiniteActionPtr action, double rate = ease::defaultRate);
FiniteActionPtr easeOut(FiniteActionPtr action, double rate = ease::defaultRate);
FiniteActionPtr easeInOut(FiniteActionPtr action, double rate = ease::defaultRate);
FiniteActionPtr sineIn(FiniteActionPtr action);
FiniteActionPtr sineOut(FiniteActionPtr action);
FiniteActionPtr sineInOut(FiniteActionPtr action);
FiniteActionPtr backIn(FiniteActionPtr action);
FiniteActionPtr backOut(FiniteActionPtr action);
FiniteActionPtr backInOut(FiniteActionPtr action);
FiniteActionPtr bounceIn(FiniteActionPtr action);
FiniteActionPtr bounceOut(FiniteActionPtr action);
FiniteActionPtr bounceInOut(FiniteActionPtr action);
FiniteActionPtr elasticOut(FiniteActionPtr action, double period = ease::defaultElasticPeriod);

}  // namespace ondavel
