#pragma once

#include <cstdint>
#include <string_view>

namespace ondavel {

class RowReader;

// The probability bonus the game server gives by the size of its prize pool: a rule the server alone applies. No part
// of the client reads it.
struct Pool {
    static constexpr std::string_view TABLE = "pool";

    // The prize-pool size.
    int64_t pool = 0;
    // The probability bonus.
    int rate = 0;

    static Pool parse(const RowReader& row);
};

}  // namespace ondavel
