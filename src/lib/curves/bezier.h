#pragma once

#include <array>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

namespace ondavel {

// One quadratic curve segment of a fish path with its duration, walked at constant speed: the point at a time is
// the one at that share of the arc length. Board units, y down.
class Bezier {
public:
    struct Sample {
        glm::dvec2 position;
        // The point on the leg from the start to the control point at the same curve parameter: the heading runs
        // from it to the position.
        glm::dvec2 base;
    };

    // `cache` keeps the point of each 1/60 s slot once it has been computed, for segments many fish share. Three
    // points on one vertical or horizontal line get an end point one unit further right or lower.
    Bezier(glm::dvec2 start, glm::dvec2 control, glm::dvec2 end, double timeLen, bool cache);

    double getTimeLen() const { return _timeLen; }
    double getTotalLength() const { return _totalLength; }
    const std::array<glm::dvec2, 3>& points() const { return _points; }

    // The point `t` seconds into the segment. With `fromCache` and a cache, the first look-up in a slot (round(t x
    // 60)) fills it and every later one in it returns that same point, whatever its exact time.
    Sample getPoint(double t, bool fromCache = false);
    // The same, computed afresh.
    Sample pointAt(double t) const;

    // The arc length from the start to curve parameter `u` (0 to 1), and the speed there.
    double lengthAt(double u) const;
    double speedAt(double u) const;

private:
    double parameterAt(double length) const;
    double numericLength(double u) const;

    std::array<glm::dvec2, 3> _points;
    double _timeLen;
    // The squared speed is a·u² + b·u + c.
    double _a = 0;
    double _b = 0;
    double _c = 0;
    // What the closed-form length takes from a, b and c alone, worked out once: √a, √c, ln(b + 2√(ac)) and 8a^1.5.
    double _ra = 0;
    double _rc = 0;
    double _logAtStart = 0;
    double _divisor = 1;
    // False for the straight segments on which the closed-form length has no finite value: measured numerically.
    bool _closedForm = true;
    double _totalLength = 0;
    std::optional<std::vector<std::optional<Sample>>> _cache;
};

}  // namespace ondavel
