#pragma once

#include <string>

namespace ondavel {

// One of the player's rank prizes.
struct ArenaRankAwardItem {
    // "year-month-day".
    std::string time;
    // 1 the daily ranking; any other value the weekly one.
    int rankType = 0;
    int pos = 0;
    std::string awardName;
    // ArenaModel::State.
    int status = 0;
};

}  // namespace ondavel
