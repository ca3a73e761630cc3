#pragma once

#include <cstdint>

namespace ondavel {

// A match player's new state (CatchFishConst::PlayerState).
struct ArenaPlayerState {
    int32_t roleId = 0;
    int state = 0;
};

}  // namespace ondavel
