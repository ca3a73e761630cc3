#pragma once

#include <cstdint>
#include <vector>

namespace ondavel {

// A caught fish and what it paid.
struct FishDrop {
    int32_t fishId = 0;
    int64_t gold = 0;
    // Above 1 the catch shows the crit badge.
    int crit = 1;
};

// A player's catches.
struct DropInfo {
    int32_t roleId = 0;
    std::vector<FishDrop> drops;
};

}  // namespace ondavel
