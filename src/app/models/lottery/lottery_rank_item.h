#pragma once

#include <cstdint>
#include <string>

namespace ondavel {

// One hunter of the board's ranking: his hunts counted and his share of the pool in coins.
struct LotteryRankItem {
    int32_t roleId = 0;
    std::string nickname;
    int32_t joinTimes = 0;
    int64_t award = 0;
};

}  // namespace ondavel
