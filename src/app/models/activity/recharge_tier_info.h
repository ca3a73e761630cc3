#pragma once

#include <cstdint>
#include <vector>

namespace ondavel {

// The tiers of a recharge activity as the server tells them: a `Status` of ActivityConst a tier row, in row order,
// and what was recharged so far (today for the daily recharge, in the activity for the cumulative one).
struct RechargeTierInfo {
    std::vector<int> status;
    int64_t price = 0;
};

// The bounds of a recharge activity's current cycle, in epoch seconds on the server's clock: it began at `beginTime`
// and its active part ends at `endTime`, which lies in the past during the idle part of the cycle.
struct RechargeTime {
    int64_t beginTime = 0;
    int64_t endTime = 0;
};

}  // namespace ondavel
