#pragma once

#include "app/views/view_name.h"

namespace ondavel {

// The super VIP service card: the member's personal service contact. No control of the HUD opens it; it is reached
// by its name.
inline constexpr ViewName<> SUPER_VIP{"SUPER_VIP"};
// The super VIP member form, opened from the service card.
inline constexpr ViewName<> SUPER_VIP_CONCAT{"SUPER_VIP_CONCAT"};

}  // namespace ondavel
