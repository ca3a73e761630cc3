#pragma once

#include <string_view>

namespace ondavel {

class RowReader;

// The probability bonus the game server gives by the gold a player has left: a rule the server alone applies. No part
// of the client reads it.
struct ProtectRateAddition {
    static constexpr std::string_view TABLE = "protect_rate_addition";

    // The gold left.
    int goldLeft = 0;
    // The probability bonus.
    int rate = 0;

    static ProtectRateAddition parse(const RowReader& row);
};

}  // namespace ondavel
