#pragma once

#include <cstdint>
#include <vector>

namespace ondavel {

// An own bullet, by its number, that struck a fish.
struct BulletHit {
    int bulletId = 0;
    int32_t fishId = 0;
};

// The own hits of one frame, reported together.
struct HitInfo {
    std::vector<BulletHit> hits;
};

}  // namespace ondavel
