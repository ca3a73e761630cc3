#pragma once

#include "app/views/view_name.h"

namespace ondavel {

// The customer-service window, opened from the fishing screen's customer-service icon.
inline constexpr ViewName<> CUSTOMER_VIEW{"CUSTOMER_VIEW"};

}  // namespace ondavel
