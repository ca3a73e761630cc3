#pragma once

#include <vector>

#include "app/models/arena/arena_rank_row.h"

namespace ondavel {

// A daily or weekly ranking in the order to show it, with the player's own place in it (0 or less: none).
struct ArenaRankList {
    std::vector<ArenaRankRow> list;
    int lastPos = 0;
};

}  // namespace ondavel
