#pragma once

#include "app/views/view_name.h"

namespace ondavel {

struct ActivityConfig;

// The activity centre's recharge page on its own, built with its activity row: the centre does not list it, so only
// the gallery opens it by this name.
inline constexpr ViewName<ActivityConfig> ACTIVITY_RECHARGE_DISK{"ACTIVITY_RECHARGE_DISK"};

}  // namespace ondavel
