#pragma once

#include <cstdint>
#include <vector>

#include "app/models/arena/arena_member.h"

namespace ondavel {

// An arena room of the list as the client keeps it. Of the password it keeps only whether there is one.
struct ArenaRoom {
    int32_t roomId = 0;
    // The `arena_config` row is the one of this type and level.
    int type = 0;
    int level = 0;
    bool hasPassword = false;
    bool isBegan = false;
    std::vector<ArenaMember> players;

    bool operator==(const ArenaRoom&) const = default;
};

}  // namespace ondavel
