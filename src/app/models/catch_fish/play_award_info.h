#pragma once

#include <cstdint>

namespace ondavel {

// A big catch to celebrate at a view seat.
struct PlayAwardInfo {
    int index = 0;
    // The catch's total gold.
    int64_t award = 0;
};

}  // namespace ondavel
