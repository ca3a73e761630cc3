#pragma once

#include "app/views/view_name.h"

namespace ondavel {

// The popup that names a new player's role and picks its avatar.
inline constexpr ViewName<> CREATE_ROLE_VIEW{"CREATE_ROLE_VIEW"};

}  // namespace ondavel
