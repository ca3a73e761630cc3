#pragma once

#include "app/views/view_name.h"

namespace ondavel {

// The rank prizes the player won at the arena's settlements.
inline constexpr ViewName<NoParams> ARENA_RANK_AWARD{"ARENA_RANK_AWARD"};

}  // namespace ondavel
