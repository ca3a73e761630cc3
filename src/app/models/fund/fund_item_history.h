#pragma once

#include <cstdint>
#include <vector>

#include "app/models/fund/fund_past_round.h"

namespace ondavel {

// The drawn rounds of the prize asked for, newest first as the server sends them.
struct FundItemHistory {
    int64_t itemId = 0;
    std::vector<FundPastRound> rounds;
};

}  // namespace ondavel
