#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "config/goods_award.h"

namespace ondavel {

class RowReader;

// A returning player's gift (the `return_award_config` table), found by the return status that the server gives.
struct ReturnAwardConfig {
    static constexpr std::string_view TABLE = "return_award_config";

    int id = 0;
    // The recharge the gift answers; only the server reads it.
    int64_t recharge = 0;
    // Timed cannons first, then the gold.
    std::vector<GoodsAward> award;

    static ReturnAwardConfig parse(const RowReader& row);
};

}  // namespace ondavel
