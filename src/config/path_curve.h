#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ondavel {

// A point of a fish path in board units (y down).
struct PathPoint {
    double x = 0;
    double y = 0;
    friend bool operator==(const PathPoint&, const PathPoint&) = default;
};

// One quadratic piece of a path: it starts where the piece before it ends.
struct PathSegment {
    PathPoint control;
    PathPoint end;
    // Seconds a fish takes over it.
    double time = 0;
    friend bool operator==(const PathSegment&, const PathSegment&) = default;
};

// The segment list of a fish path, as the path text writes it:
//     {{1080,483,1003,116,734,34,time=3.0},{566,27,756,384,time=4.0}}
// the first segment with its start, control and end point, every later one with its control and end point.
struct PathCurve {
    PathPoint start;
    // Never empty in a curve that was read.
    std::vector<PathSegment> segments;

    // The sum of the segment times.
    double timeLen() const;
    // Where segment `index` begins.
    PathPoint segmentStart(size_t index) const;

    // Reads path text; nullopt when it is not well formed, with `error` (when given) saying what is wrong.
    static std::optional<PathCurve> parse(std::string_view text, std::string* error = nullptr);
    // The path text: whole coordinates as whole numbers, times with one decimal unless they need more.
    std::string text() const;

    friend bool operator==(const PathCurve&, const PathCurve&) = default;
};

}  // namespace ondavel
