#pragma once

#include "app/views/view_name.h"

namespace ondavel {

// The boss kill records: everyone's boss prizes and the player's own.
inline constexpr ViewName<> ACTIVITY_BOSS_RECORD{"ACTIVITY_BOSS_RECORD"};

}  // namespace ondavel
