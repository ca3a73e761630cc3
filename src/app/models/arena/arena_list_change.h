#pragma once

#include <optional>

#include "app/models/arena/arena_room.h"

namespace ondavel {

// What changed in the room list: ArenaModel's LIST_INIT (the whole list; no room), LIST_CHANGE, LIST_ADD or
// LIST_REMOVE (the room as it was).
struct ArenaListChange {
    int type = 0;
    std::optional<ArenaRoom> data;
};

}  // namespace ondavel
