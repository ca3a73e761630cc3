/*
 * Builds moves, hops and Bézier paths as Tweens of a node's position. The "to" forms note where
 * the node is and then set its position outright on each update. The "by" forms go through
 * moveAlong, which adds only the change since the last update and so leaves room for other moves
 * on the same node. Both kinds of jump share hopHeight, and the Bézier forms share one helper that
 * picks between the two ways of moving.
 */
#include <array>
#include <cmath>
#include <memory>

#include "engine/action/actions.h"
#include "engine/action/tween.h"
#include "engine/scene/node.h"

namespace ondavel {
namespace {

// Exact at both ends, so that a "to" action lands on its target.
Vec2 lerp(Vec2 a, Vec2 b, double t) {
    const auto f = static_cast<float>(t);
    return {std::lerp(a.x, b.x, f), std::lerp(a.y, b.y, f)};
}

// The hops of a jump at progress `t`: 0 at every landing.
float hopHeight(double t, float height, int jumps) {
    // With 2 jumps, t = 0.25 gives phase 0.5 and the full height, 4 * 0.5 * 0.5 = 1 times
    // `height`; t = 0.5 and t = 1 give phase 0, a landing.
    const double phase = std::fmod(t * jumps, 1.0);
    return static_cast<float>(4 * height * phase * (1 - phase));
}

// A point of a Bézier curve of up to four points, by repeated interpolation.
struct Curve {
    std::array<Vec2, 4> points;
    size_t count;

    Vec2 at(double t) const {
        std::array<Vec2, 4> p = points;
        // Each pass blends neighbours and leaves one point fewer, 4 to 3 to 2 to 1, with the
        // result in p[0]. Writing in place works because p[i + 1] still holds the value of the
        // pass before.
        for (size_t n = count; n > 1; --n)
            for (size_t i = 0; i + 1 < n; ++i) p[i] = lerp(p[i], p[i + 1], t);
        return p[0];
    }
};

// Moves its target by `path(t) - path(t before)`: the change adds to whatever else moves the node. `path(0)` is 0.
FiniteActionPtr moveAlong(double duration, std::function<Vec2(double)> path) {
    return std::make_unique<Tween>(duration, [path = std::move(path)](Node& node) {
        return [path, &node, last = Vec2{0, 0}](double t) mutable {
            // For an offset of 10, going from t = 0.2 to t = 0.5 adds 3 to wherever the node is
            // now.
            const Vec2 now = path(t);
            node.setPosition(node.position() + now - last);
            last = now;
        };
    });
}

FiniteActionPtr bezier(double duration, Curve curve, bool relative) {
    // A relative curve keeps zero as its first point, which gives moveAlong the path(0) of 0 it
    // relies on.
    if (relative) return moveAlong(duration, [curve](double t) { return curve.at(t); });
    return std::make_unique<Tween>(duration, [curve](Node& node) {
        Curve fromHere = curve;
        // The callers pass zero as a placeholder for the first point; here it becomes the node's
        // position, so the curve begins where the node stands.
        fromHere.points[0] = node.position();
        return [fromHere, &node](double t) { node.setPosition(fromHere.at(t)); };
    });
}

}  // namespace

FiniteActionPtr moveTo(double duration, Vec2 position) {
    return std::make_unique<Tween>(duration, [position](Node& node) {
        return [&node, from = node.position(), position](double t) { node.setPosition(lerp(from, position, t)); };
    });
}

FiniteActionPtr moveBy(double duration, Vec2 offset) {
    return moveAlong(duration, [offset](double t) { return offset * static_cast<float>(t); });
}

FiniteActionPtr jumpTo(double duration, Vec2 position, float height, int jumps) {
    return std::make_unique<Tween>(duration, [=](Node& node) {
        return [=, &node, from = node.position()](double t) {
            // The hop is 0 at t = 1, so the node lands on `position` itself.
            node.setPosition(lerp(from, position, t) + Vec2{0, hopHeight(t, height, jumps)});
        };
    });
}

FiniteActionPtr jumpBy(double duration, Vec2 offset, float height, int jumps) {
    return moveAlong(duration,
                     [=](double t) { return offset * static_cast<float>(t) + Vec2{0, hopHeight(t, height, jumps)}; });
}

FiniteActionPtr bezierTo(double duration, Vec2 control, Vec2 end) {
    // The count of 3 keeps the unused fourth point out of the interpolation.
    return bezier(duration, {{Vec2{0, 0}, control, end}, 3}, false);
}

FiniteActionPtr bezierTo(double duration, Vec2 control1, Vec2 control2, Vec2 end) {
    return bezier(duration, {{Vec2{0, 0}, control1, control2, end}, 4}, false);
}

FiniteActionPtr bezierBy(double duration, Vec2 control, Vec2 end) {
    return bezier(duration, {{Vec2{0, 0}, control, end}, 3}, true);
}

FiniteActionPtr bezierBy(double duration, Vec2 control1, Vec2 control2, Vec2 end) {
    return bezier(duration, {{Vec2{0, 0}, control1, control2, end}, 4}, true);
}

}  // namespace ondavel
