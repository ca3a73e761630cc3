#pragma once

#include "app/startup/first_screens.h"
#include "app/views/view_name.h"

namespace ondavel {

// The update screen: brings the client up to the server's version before the login screen.
inline constexpr ViewName<> UPDATE_VIEW{UPDATE_VIEW_NAME};

}  // namespace ondavel
