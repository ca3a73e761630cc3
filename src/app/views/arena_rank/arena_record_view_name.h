#pragma once

#include "app/views/view_name.h"

namespace ondavel {

// The player's own past arena matches.
inline constexpr ViewName<NoParams> ARENA_RECORD_VIEW{"ARENA_RECORD_VIEW"};

}  // namespace ondavel
