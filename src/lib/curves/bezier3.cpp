/*
 * Turns a time into a point on a cubic by way of arc length. The constructor measures the whole
 * curve once; `getPoint` then has `parameterAt` find the parameter whose length is the wanted
 * share of that total, and interpolates there.
 */
#include "lib/curves/bezier3.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace ondavel {
namespace {

glm::dvec2 lerp(glm::dvec2 a, glm::dvec2 b, double u) {
    return (1 - u) * a + u * b;
}

}  // namespace

// `lengthAt` reads `_points`, so `_points` must stay declared before `_totalLength`.
Bezier3::Bezier3(const std::array<glm::dvec2, 4>& points, double timeLen)
    : _points(points), _timeLen(timeLen), _totalLength(lengthAt(1)) {}

double Bezier3::speedAt(double u) const {
    const auto& [p1, p2, p3, p4] = _points;
    const double v = 1 - u;
    const glm::dvec2 d = 3 * v * v * (p2 - p1) + 6 * v * u * (p3 - p2) + 3 * u * u * (p4 - p3);
    return glm::length(d);
}

double Bezier3::lengthAt(double u) const {
    int n = static_cast<int>(SIMPSON_STEPS * u);
    // Simpson's rule needs an even number of steps: u = 0.0015 gives 1, raised to 2. Below u =
    // 0.001 the count is 0 and so is the length.
    if (n % 2 != 0) ++n;
    if (n <= 0) return 0;
    const double h = u / n;
    double odd = 0;
    double even = 0;
    for (int k = 1; k < n; ++k) (k % 2 != 0 ? odd : even) += speedAt(k * h);
    return h / 3 * (speedAt(0) + speedAt(u) + 4 * odd + 2 * even);
}

double Bezier3::parameterAt(double t) const {
    // A duration of zero or less lands on the end point.
    const double tau = _timeLen > 0 ? std::clamp(t / _timeLen, 0.0, 1.0) : 1.0;
    const double target = tau * _totalLength;
    // Newton's method on the length; a standing point (P1 = P2 at the start, say) gives no step, and a step that
    // leaves the curve is held to it.
    double u = tau;
    for (int step = 0; step < MAX_NEWTON_STEPS; ++step) {
        const double speed = speedAt(u);
        // Written as a negation so that a NaN speed stops the search too.
        if (!(speed > MIN_SPEED)) break;
        // Speed is the derivative of length, so the length error divided by it is the Newton step.
        const double next = std::clamp(u - (lengthAt(u) - target) / speed, 0.0, 1.0);
        if (!std::isfinite(next)) break;
        const bool settled = std::abs(next - u) < NEWTON_TOLERANCE;
        u = next;
        if (settled) break;
    }
    return u;
}

Bezier3::Sample Bezier3::getPoint(double t) const {
    const double u = parameterAt(t);
    const auto& [p1, p2, p3, p4] = _points;
    // Repeated interpolation: four points give three, then two, then the position.
    const glm::dvec2 q1 = lerp(p1, p2, u);
    const glm::dvec2 q2 = lerp(p2, p3, u);
    const glm::dvec2 q3 = lerp(p3, p4, u);
    const glm::dvec2 a = lerp(q1, q2, u);
    const glm::dvec2 c = lerp(q2, q3, u);
    return {lerp(a, c, u), a, c};
}

}  // namespace ondavel
