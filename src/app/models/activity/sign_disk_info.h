#pragma once

#include <vector>

namespace ondavel {

// The sign-in draw: the days drawn in the server's cycle, today's draw and the boxes of the day counts.
struct SignDiskInfo {
    int signDaysNum = 0;
    // Today's free draw is used.
    bool isSigned = false;
    // An ActivityConst::Status per box of the total_sign table.
    std::vector<int> totalInfos;
};

}  // namespace ondavel
