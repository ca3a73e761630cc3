#pragma once

#include <vector>

#include "app/models/arena/arena_over_item.h"

namespace ondavel {

// A finished match's places, in the order the server sent them.
struct ArenaResultParams {
    std::vector<ArenaOverItem> items;
};

}  // namespace ondavel
