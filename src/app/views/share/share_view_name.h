#pragma once

#include "app/views/view_name.h"

namespace ondavel {

// Sharing the game: two share targets and a tip.
inline constexpr ViewName<> SHARE_VIEW{"SHARE_VIEW"};

}  // namespace ondavel
