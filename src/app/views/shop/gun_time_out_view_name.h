#pragma once

#include "app/views/view_name.h"

namespace ondavel {

struct GunTimeOutViewParams {
    // The timed cannon that ended.
    int gunId = 0;
};

// Tells the player that a timed cannon has ended, and offers it again.
inline constexpr ViewName<GunTimeOutViewParams> GUN_TIME_OUT{"GUN_TIME_OUT"};

}  // namespace ondavel
