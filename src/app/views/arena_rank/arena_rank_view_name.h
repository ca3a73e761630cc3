#pragma once

#include "app/views/view_name.h"

namespace ondavel {

// The arena's daily and weekly rankings with the player's own place; they ask the server at each opening.
inline constexpr ViewName<NoParams> ARENA_RANK_VIEW{"ARENA_RANK_VIEW"};

}  // namespace ondavel
