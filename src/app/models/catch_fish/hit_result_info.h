#pragma once

#include <cstdint>
#include <vector>

namespace ondavel {

// One fish a shot struck, as the room saw it.
struct FishHit {
    int32_t fishId = 0;
    // The shooter's cannon type.
    int bulletType = 0;
    // Further fish the hit reached.
    std::vector<int32_t> extraFishes;
};

// A player's hits.
struct HitResultInfo {
    int32_t roleId = 0;
    std::vector<FishHit> hits;
};

}  // namespace ondavel
