#pragma once

#include "app/views/view_name.h"

namespace ondavel {

// The seven-day event's window; the HUD keeps its only opener, the "Seven" icon, hidden.
inline constexpr ViewName<> SEVEN_LOGIN{"SEVEN_LOGIN"};

}  // namespace ondavel
