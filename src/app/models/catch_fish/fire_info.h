#pragma once

#include <cstdint>

namespace ondavel {

// A shot: whose, where to and when.
struct FireInfo {
    int32_t roleId = 0;
    // Radians counter-clockwise from +x with y up, in board space.
    double fireAngle = 0;
    // Room-clock seconds.
    double fireTime = 0;
};

}  // namespace ondavel
