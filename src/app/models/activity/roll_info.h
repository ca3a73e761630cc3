#pragma once

#include <cstdint>
#include <vector>

namespace ondavel {

// The recharge wheel as the server last told it.
struct RollInfo {
    // Rolls left.
    int rollNum = 0;
    // Recharge still needed for the next roll; 0 hides the hint.
    int64_t needCharge = 0;
    // The sectors won (rows of recharge_disk_config, 1 to 12), in the order won.
    std::vector<int> getIds;
};

}  // namespace ondavel
