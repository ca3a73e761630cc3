#pragma once

#include <cstdint>

namespace ondavel {

// Treasure cards a catch won.
struct TreasureDropInfo {
    int32_t roleId = 0;
    int32_t fishId = 0;
    int treasure = 0;
};

}  // namespace ondavel
