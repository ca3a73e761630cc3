#pragma once

#include <cstdint>

namespace ondavel {

// The prizes are paid and `round` is open, with its pool and the seconds until its draw.
struct NextRoundInfo {
    int32_t round = 0;
    int64_t goldNum = 0;
    int32_t leftSec = -1;
};

}  // namespace ondavel
