#pragma once

#include <cstdint>
#include <vector>

namespace ondavel {

// A fish of the room, alive or still to be born.
struct FishInfo {
    // Unique in the room.
    int32_t objectId = 0;
    // A row of the fish table, or a special fish code (CatchFishConst::FishType).
    int type = 0;
    // A row of the fish-path table.
    int pathId = 0;
    // The path's offset in board units, and its turn about its first point in radians.
    float bornX = 0;
    float bornY = 0;
    float rotation = 0;
    // Room-clock hundredths of a second at which the fish starts its path; may lie ahead.
    int64_t bornTime = 0;
    // What they name depends on the special type: fish types, or a prize row.
    std::vector<int32_t> children;
};

}  // namespace ondavel
