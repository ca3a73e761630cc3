#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/models/lucky_ticket/lucky_detail_row.h"

namespace ondavel {

// The details of one round: the role's own bets (`own`) or the round's results by tier.
struct LuckyRoundDetail {
    int32_t round = 0;
    // "" while the round is not drawn.
    std::string luckyNum;
    bool own = true;
    std::vector<LuckyDetailRow> list;
};

}  // namespace ondavel
