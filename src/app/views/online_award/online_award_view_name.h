#pragma once

#include "app/views/view_name.h"

namespace ondavel {

// The day's online awards, opened by the HUD's "Online" icon.
inline constexpr ViewName<> ONLINE_AWARD{"ONLINE_AWARD"};

}  // namespace ondavel
