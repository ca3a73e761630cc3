#pragma once

#include "app/views/view_name.h"

namespace ondavel {

// The icon bar on a layer of its own over the sea, as the heads-up layer carries it: for looking at the bar, its
// menu and its drawer without a room.
inline constexpr ViewName<> ICON_BAR_VIEW{"ICON_BAR_VIEW"};

}  // namespace ondavel
