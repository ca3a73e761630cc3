#pragma once

#include "app/views/view_name.h"

namespace ondavel {

// The daily and the cumulative recharge, one tab each. Nothing of the game opens it.
inline constexpr ViewName<> RECHARGE_ACTIVITY{"RECHARGE_ACTIVITY"};

}  // namespace ondavel
