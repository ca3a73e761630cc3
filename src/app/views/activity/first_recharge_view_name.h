#pragma once

#include "app/views/view_name.h"

namespace ondavel {

// The first-recharge offer, which the room opens when the gold runs short before a first charge.
inline constexpr ViewName<> FIRST_RECHARGE_VIEW{"FIRST_RECHARGE_VIEW"};

}  // namespace ondavel
