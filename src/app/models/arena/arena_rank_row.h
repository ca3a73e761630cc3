#pragma once

#include <cstdint>
#include <string>

namespace ondavel {

// One place of the daily or weekly arena ranking.
struct ArenaRankRow {
    int pos = 0;
    std::string nickname;
    int64_t score = 0;
    // The prize of the place, named by the server.
    std::string awardName;
};

}  // namespace ondavel
