#pragma once

#include <array>

#include <glm/vec2.hpp>

namespace ondavel {

// One cubic curve segment with its duration, walked at constant speed: the point at a time is the one at that share
// of the arc length (measured by Simpson's rule), not at that share of the curve parameter. For paths that need an
// S-bend in one segment.
class Bezier3 {
public:
    // Simpson steps over the whole parameter range, and the step at which the inversion of the length stops.
    static constexpr int SIMPSON_STEPS = 1000;
    static constexpr double NEWTON_TOLERANCE = 0.0001;
    // The inversion stops after this many steps, and where the curve stands still (a speed below MIN_SPEED).
    static constexpr int MAX_NEWTON_STEPS = 50;
    static constexpr double MIN_SPEED = 1e-9;

    struct Sample {
        glm::dvec2 position;
        // The points of the last interpolation level: A → C is tangent at the position, the way of travel.
        glm::dvec2 a;
        glm::dvec2 c;
    };

    // `points` are P1 to P4 in order; `timeLen` is the time the segment takes.
    Bezier3(const std::array<glm::dvec2, 4>& points, double timeLen);

    double getTimeLen() const { return _timeLen; }
    double getTotalLength() const { return _totalLength; }
    // The point `t` into the segment; times outside 0 to `timeLen` are held to it.
    Sample getPoint(double t) const;

    // The curve parameter `getPoint` lands on for `t`: always within 0 to 1.
    double parameterAt(double t) const;
    // The arc length from the start to parameter `u` (0 to 1), and the speed there.
    double lengthAt(double u) const;
    double speedAt(double u) const;

private:
    std::array<glm::dvec2, 4> _points;
    double _timeLen;
    double _totalLength;
};

}  // namespace ondavel
