#pragma once

#include <string_view>

namespace ondavel {

class RowReader;

// The random range the game server draws from by a player's recharges: a rule the server alone applies. No part of the
// client reads it.
struct RandomResource {
    static constexpr std::string_view TABLE = "random_resource";

    // The accumulated recharge.
    int accumulate = 0;
    // The recharge amount.
    int recharge = 0;
    // The random minimum.
    double min = 0;
    // The random maximum.
    double max = 0;

    static RandomResource parse(const RowReader& row);
};

}  // namespace ondavel
