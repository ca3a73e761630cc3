#pragma once

#include "app/views/view_name.h"

namespace ondavel {

// The splash shown at start-up before the login screen.
inline constexpr ViewName<> START_VIEW{"START_VIEW"};

}  // namespace ondavel
