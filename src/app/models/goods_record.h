#pragma once

#include <cstdint>
#include <string>

namespace ondavel {

// One prize the player won in a lobby game, as the server keeps it.
struct GoodsRecord {
    std::string goodsName;
    // Seconds since the epoch.
    int64_t time = 0;
    // 1 is the first state (not yet handed over), anything else the second.
    int status = 0;
};

}  // namespace ondavel
