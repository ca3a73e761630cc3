/*
 * Builds the fades and the tint as Tweens. The outer lambda reads the node's current value and
 * returns the inner one, which sets the blend for each progress it is given.
 */
#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/action/actions.h"
#include "engine/action/tween.h"
#include "engine/scene/node.h"

namespace ondavel {
namespace {

constexpr uint8_t kOpaque = 255;

// Clamped, since an easing may overshoot the range.
uint8_t lerp(uint8_t a, uint8_t b, double t) {
    // From 200 to 250 at t = 1.2 the blend is 260, held at 255; the bare cast would wrap it to 4.
    return static_cast<uint8_t>(
        std::clamp(std::lround(std::lerp(static_cast<double>(a), static_cast<double>(b), t)), 0L, 255L));
}

}  // namespace

FiniteActionPtr fadeTo(double duration, uint8_t opacity) {
    return std::make_unique<Tween>(duration, [opacity](Node& node) {
        return [&node, from = node.opacity(), opacity](double t) { node.setOpacity(lerp(from, opacity, t)); };
    });
}

FiniteActionPtr fadeIn(double duration) {
    return fadeTo(duration, kOpaque);
}

FiniteActionPtr fadeOut(double duration) {
    return fadeTo(duration, 0);
}

FiniteActionPtr tintTo(double duration, Color3 color) {
    return std::make_unique<Tween>(duration, [color](Node& node) {
        return [&node, from = node.color(), color](double t) {
            // The three channels blend separately, each from its own starting value.
            node.setColor({lerp(from.r, color.r, t), lerp(from.g, color.g, t), lerp(from.b, color.b, t)});
        };
    });
}

}  // namespace ondavel
