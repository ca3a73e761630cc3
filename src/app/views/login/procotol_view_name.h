#pragma once

#include "app/views/view_name.h"

namespace ondavel {

// The user agreement, opened from the login screen's agreement link.
inline constexpr ViewName<> PROTOCOL_VIEW{"PROTOCOL_VIEW"};

}  // namespace ondavel
