#pragma once

#include <string_view>
#include <vector>

namespace ondavel {

class RowReader;

// How likely the game server brings a fish strike of some group types: a rule the server alone applies. No part of the
// client reads it.
struct FishStrikesRefresh {
    static constexpr std::string_view TABLE = "fish_strikes_refresh";

    // The fish-group types.
    std::vector<int> types;
    // The probability.
    int ratio = 0;

    static FishStrikesRefresh parse(const RowReader& row);
};

}  // namespace ondavel
