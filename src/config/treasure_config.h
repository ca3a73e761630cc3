#pragma once

#include <cstdint>
#include <string_view>

namespace ondavel {

class RowReader;

// A draw of the treasure bowl (the `treasure_config` table), keyed by the draw's number 1 to 10.
struct TreasureConfig {
    static constexpr std::string_view TABLE = "treasure_config";

    int id = 0;
    // The cumulative recharge that earns the draw.
    int64_t amount = 0;
    // The draw's gold range; 0 and 0 for the last draw, which pays what is left.
    int64_t min = 0;
    int64_t max = 0;

    static TreasureConfig parse(const RowReader& row);
};

}  // namespace ondavel
