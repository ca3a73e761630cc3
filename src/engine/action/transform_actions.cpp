/*
 * Builds the finite actions that scale and rotate a node. Each factory returns a Tween whose begin
 * function runs at every start, reads the node's state at that moment and returns the function
 * that applies progress, so a repeated action works from where the node then stands.
 */
#include <cmath>
#include <memory>

#include "engine/action/actions.h"
#include "engine/action/tween.h"
#include "engine/scene/node.h"

namespace ondavel {
namespace {

constexpr float kFullTurn = 360;

float lerp(float a, float b, double t) {
    return std::lerp(a, b, static_cast<float>(t));
}

// With `relative`, the factor multiplies the scale found at the start, so repeating a doubling
// from scale 1 gives 2, then 4.
FiniteActionPtr scaleFromTo(double duration, Vec2 factor, bool relative) {
    return std::make_unique<Tween>(duration, [factor, relative](Node& node) {
        const Vec2 from{node.scaleX(), node.scaleY()};
        const Vec2 to = relative ? from * factor : factor;
        return [&node, from, to](double t) { node.setScale(lerp(from.x, to.x, t), lerp(from.y, to.y, t)); };
    });
}

}  // namespace

FiniteActionPtr scaleTo(double duration, float scale) {
    return scaleFromTo(duration, {scale, scale}, false);
}

FiniteActionPtr scaleTo(double duration, float x, float y) {
    return scaleFromTo(duration, {x, y}, false);
}

FiniteActionPtr scaleBy(double duration, float factor) {
    return scaleFromTo(duration, {factor, factor}, true);
}

FiniteActionPtr scaleBy(double duration, float x, float y) {
    return scaleFromTo(duration, {x, y}, true);
}

FiniteActionPtr rotateTo(double duration, float degrees) {
    return std::make_unique<Tween>(duration, [degrees](Node& node) {
        const float from = node.rotation();
        // Within half a turn either way; exactly half a turn keeps the direction asked for.
        const float turn = std::remainder(degrees - from, kFullTurn);
        // From 350 to 10 degrees the turn is 20: halfway sets 360, and the end sets 10 itself
        // rather than 370.
        return [&node, from, turn, degrees](double t) {
            node.setRotation(t == 1 ? degrees : from + turn * static_cast<float>(t));
        };
    });
}

FiniteActionPtr rotateBy(double duration, float degrees) {
    // Adds its change, like the other "by" actions.
    return std::make_unique<Tween>(duration, [degrees](Node& node) {
        // `last` begins at 0 for each start, and only the progress since the previous update is
        // added, so other changes to the rotation survive. For 90 degrees, progress 0.25 then 0.75
        // adds 22.5, then 45.
        return [&node, degrees, last = 0.0](double t) mutable {
            node.setRotation(node.rotation() + degrees * static_cast<float>(t - last));
            last = t;
        };
    });
}

}  // namespace ondavel
