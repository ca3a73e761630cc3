#pragma once

#include <cstdint>

namespace ondavel {

// Entries bought in one round of one prize.
struct FundJoin {
    int32_t itemId = 0;
    int32_t round = 0;
    int32_t joinNum = 0;
};

}  // namespace ondavel
