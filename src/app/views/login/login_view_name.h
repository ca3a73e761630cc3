#pragma once

#include "app/startup/first_screens.h"
#include "app/views/view_name.h"

namespace ondavel {

// The login screen: the first screen after start-up and where every game returns to.
inline constexpr ViewName<> LOGIN_VIEW{LOGIN_VIEW_NAME};

}  // namespace ondavel
