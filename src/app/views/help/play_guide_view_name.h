#pragma once

#include "app/views/view_name.h"

namespace ondavel {

// The how-to-play popup: the special features and fish, the firing skills, and the fish with their multipliers.
inline constexpr ViewName<NoParams> PLAY_GUIDE_VIEW{"PLAY_GUIDE_VIEW"};

}  // namespace ondavel
