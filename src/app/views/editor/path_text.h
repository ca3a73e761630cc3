#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ondavel {

// One group of braces of a path text as the editor reads it: its numbers, to be taken in pairs (x, y), and the time
// it names, if any.
struct PathTextGroup {
    std::vector<double> numbers;
    std::optional<double> time;
};

// A point of the editor's chain in board units (y down). A control point may carry its segment's time.
struct PathTextPoint {
    double x = 0;
    double y = 0;
    std::optional<double> time;
};

// The path editor's text of a chain of points, the form of the `path` column of `fish_path`:
//     {{x0,y0,cx,cy,x1,y1,time=3.0},{cx,cy,x2,y2,time=4.0}}
// Point 1 starts the chain, every even point is a control point, every odd point after the first ends a segment.
class PathText {
public:
    // The time of a control point that names none, in seconds.
    static constexpr double DEFAULT_TIME = 5;
    // A coordinate this close to a whole number is that number: the view's scale does not give back exact integers.
    static constexpr double WHOLE_SNAP = 1e-6;

    // Reads braces around groups in braces separated by commas; in a group, signed decimal numbers and at most one
    // `time=<number>` among them, separated by commas, blanks allowed between them. None when the text has another
    // form or a group holds an odd count of numbers. "{}" is a text of no points.
    static std::optional<std::vector<PathTextGroup>> parse(std::string_view text);
    // The points of read groups, in order: a point that lands in a control place takes its group's time.
    static std::vector<PathTextPoint> points(const std::vector<PathTextGroup>& groups);

    // The table's text of the complete segments: empty for fewer than 3 points, a last control point without its
    // end left out. Coordinates as whole numbers (snapped, then cut toward zero), times with one decimal.
    static std::string write(const std::vector<PathTextPoint>& points);
    // The same with every point, a last control point without its end and a chain too short for a segment
    // included, so that reading it gives the same points back: what the undo keeps.
    static std::string writeAll(const std::vector<PathTextPoint>& points);

    // A coordinate as the text writes it.
    static long long wholeNumber(double value);
};

}  // namespace ondavel
