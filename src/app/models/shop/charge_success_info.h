#pragma once

#include <cstdint>

namespace ondavel {

// A purchase the server has counted.
struct ChargeSuccessInfo {
    int shopIndex = 0;
    // The role's first purchase of that row, which brings its first-buy goods.
    bool isFirst = false;
    int64_t goldAmount = 0;
};

}  // namespace ondavel
