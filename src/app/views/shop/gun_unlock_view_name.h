#pragma once

#include "app/views/view_name.h"

namespace ondavel {

// The ladder of cannon multipliers that cumulative recharge unlocks.
inline constexpr ViewName<> GUN_UNLOCK_VIEW{"GUN_UNLOCK_VIEW"};

}  // namespace ondavel
