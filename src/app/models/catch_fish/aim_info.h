#pragma once

#include <cstdint>

namespace ondavel {

// A player aims at a fish.
struct AimInfo {
    int32_t roleId = 0;
    int32_t objectId = 0;
};

}  // namespace ondavel
