#pragma once

#include "app/views/view_name.h"

namespace ondavel {

// The lobby asks for the room list afresh at each opening.
struct ArenaViewParams {};

// The arena lobby: the rooms, creating and joining one, waiting in it and leaving it.
inline constexpr ViewName<ArenaViewParams> ARENA_VIEW{"ARENA_VIEW"};

}  // namespace ondavel
