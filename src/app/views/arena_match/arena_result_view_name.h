/*
 * Gives callers a typed key for the result window, carrying its ArenaResultParams.
 */
#pragma once

#include "app/views/arena_match/arena_result_params.h"
#include "app/views/view_name.h"

namespace ondavel {

inline constexpr ViewName<ArenaResultParams> ARENA_RESULT_VIEW{"ARENA_RESULT_VIEW"};

}  // namespace ondavel
