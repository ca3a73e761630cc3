/*
 * Reads an animation row, checks its numbers and its name pattern at load, and builds frame file
 * names from that pattern.
 */
#include "config/animation_row.h"

#include <fmt/format.h>
#include <fmt/printf.h>

#include "config/row_reader.h"
#include "engine/core/error.h"

namespace ondavel {

// With the pattern "fish_01_1_%02d", number 3 gives "fish_01_1_03.png".
std::string AnimationRow::frame(int number) const {
    return fmt::sprintf(frameName, number) + ".png";
}

AnimationRow AnimationRow::parse(const RowReader& row) {
    AnimationRow animation{
        .id = row.get<int>("id"),
        .frameName = row.get<std::string>("frameName"),
        .start = row.get<int>("start"),
        .length = row.get<int>("length"),
        .interval = row.get<int>("interval"),
        .times = row.get<int>("times"),
        .scale = row.find<double>("scale").value_or(1),
    };
    // Zero is valid for interval and times, but an animation needs at least one frame.
    require(animation.length > 0 && animation.interval >= 0 && animation.times >= 0,
            fmt::format("{}: length must be at least 1, interval and times at least 0", row.where()));
    // The pattern is data, so it is tried once here rather than trusted at every frame.
    try {
        // The name itself is dropped; only whether formatting throws matters here.
        animation.frame(animation.start);
    } catch (const fmt::format_error&) {
        throw ProgramError(
            fmt::format("{}: frameName {:?} is not a pattern of one number", row.where(), animation.frameName));
    }
    return animation;
}

}  // namespace ondavel
