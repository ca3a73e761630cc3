#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/types.h"

namespace ondavel {

// A fish path of the client's path table: a chain of quadratic curves, each run in its own time. The server only
// needs how long a path lasts and roughly where a fish on it is, so a curve is run at an even pace of its parameter.
struct RoomPath {
    struct Segment {
        Vec2 start;
        Vec2 control;
        Vec2 end;
        double seconds = 0;
    };

    int id = 0;
    std::vector<Segment> segments;

    // The path text: "{{x0,y0,cx,cy,x1,y1,time=3.0},{cx,cy,x2,y2,time=4.0},...}", each later curve starting where
    // the one before it ended. Nullopt for a text that is not one.
    static std::optional<RoomPath> parse(int id, std::string_view text);
    double duration() const;
    // Where a fish `seconds` into the path is, in board space; the ends outside the path's time.
    Vec2 at(double seconds) const;
};

}  // namespace ondavel
