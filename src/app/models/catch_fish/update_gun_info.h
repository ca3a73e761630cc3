#pragma once

#include <cstdint>

namespace ondavel {

// A cannon change asked of the room: whose, to which multiplier and which cannon.
struct UpdateGunInfo {
    int32_t roleId = 0;
    int gunLevel = 0;
    int gunType = 0;
};

}  // namespace ondavel
