#pragma once

#include "app/views/view_name.h"

namespace ondavel {

// The registration window of the login road.
inline constexpr ViewName<> REGISTER_VIEW{"REGISTER_VIEW"};

}  // namespace ondavel
