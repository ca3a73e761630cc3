#pragma once

#include "app/views/view_name.h"

namespace ondavel {

// The create dialog opens on treasure cards at level 1, with no password.
struct ArenaCreateViewParams {};

// Creating an arena room: its type, its level and an optional password.
inline constexpr ViewName<ArenaCreateViewParams> ARENA_CREATE_VIEW{"ARENA_CREATE_VIEW"};

}  // namespace ondavel
