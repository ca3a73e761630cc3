#pragma once

#include <string_view>

namespace ondavel {

class RowReader;

// How often the game server brings fish groups of a type: a rule the server alone applies. No part of the client reads
// it.
struct FishRefresh {
    static constexpr std::string_view TABLE = "fish_refresh";

    // The fish-group type.
    int type = 0;
    // The interval between births.
    int interval = 0;

    static FishRefresh parse(const RowReader& row);
};

}  // namespace ondavel
