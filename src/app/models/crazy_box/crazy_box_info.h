#pragma once

#include <cstdint>
#include <vector>

namespace ondavel {

// The crazy box's current cycle as the server last told it.
struct CrazyBoxInfo {
    // 1 to 6.
    int cycle = 1;
    // The board positions opened in this cycle, and the crazy_config id found at each, pair by pair.
    std::vector<int> positionIds;
    std::vector<int> boxInfos;
    // Chances earned and not used.
    int leftTimes = 0;
    // The recharge total as this feature counts it.
    int64_t chargeNum = 0;
    // Worked out by the model: recharge still needed for the next chance; 0 once the cycle's chances are all earned.
    int64_t needRecharge = 0;
};

}  // namespace ondavel
