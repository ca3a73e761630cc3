#pragma once

#include <string_view>

namespace ondavel {

class RowReader;

// The probability bonus the game server gives after a number of misses: a rule the server alone applies. No part of the
// client reads it.
struct MissRateAddition {
    static constexpr std::string_view TABLE = "miss_rate_addition";

    // The number of misses.
    int miss = 0;
    // The probability bonus.
    int rate = 0;

    static MissRateAddition parse(const RowReader& row);
};

}  // namespace ondavel
