#pragma once

#include <cstdint>
#include <string>

namespace ondavel {

// A prize the role won in a lobby game, as the server keeps it.
struct GoodsRecord {
    std::string goodsName;
    // Epoch seconds.
    int64_t time = 0;
    // 1 the first state; any other value the second.
    int status = 0;
};

}  // namespace ondavel
