#pragma once

#include "app/views/view_name.h"

namespace ondavel {

// The recharge wheel asks the server for its rolls at each opening.
struct RechargeDiskViewParams {};

// The recharge wheel: twelve prize sectors under a pointer that the server's roll stops.
inline constexpr ViewName<RechargeDiskViewParams> RECHARGE_DISK{"RECHARGE_DISK"};

}  // namespace ondavel
