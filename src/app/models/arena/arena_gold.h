#pragma once

#include <cstdint>

namespace ondavel {

// A match player's remaining bullets, as the server counts them.
struct ArenaGold {
    int32_t roleId = 0;
    int64_t gold = 0;
};

}  // namespace ondavel
