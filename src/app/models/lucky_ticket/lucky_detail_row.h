#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace ondavel {

// One row of a round's details. For the role's own bets: the guessed `code`, the bets on it, the gold they won and
// the tier won (none when it won nothing). For a round's results: the tier in `pos`, the winning bets and the gold each
// took.
struct LuckyDetailRow {
    std::string code;
    int32_t num = 0;
    int64_t goldNum = 0;
    std::optional<int32_t> pos;
};

}  // namespace ondavel
