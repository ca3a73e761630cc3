#pragma once

#include <cstdint>

namespace ondavel {

// One of the player's past matches.
struct ArenaRecordItem {
    int type = 0;
    int level = 0;
    // Seconds since the epoch.
    int64_t time = 0;
    int rank = 0;
    // 0 or less: none.
    int64_t award = 0;
    int goodsId = 0;
};

}  // namespace ondavel
