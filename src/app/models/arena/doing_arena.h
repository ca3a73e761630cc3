#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app/models/arena/arena_member.h"

namespace ondavel {

// The running match the server reported at login; without a room there is none.
struct DoingArena {
    std::optional<int32_t> roomId;
    int type = 0;
    int level = 0;
    std::vector<ArenaMember> players;
};

}  // namespace ondavel
