#pragma once

#include "app/views/view_name.h"

namespace ondavel {

// The player's own coupon prizes, asked for afresh at each opening. No control opens it.
inline constexpr ViewName<NoParams> COUPON_PRIZE{"COUPON_PRIZE"};

}  // namespace ondavel
