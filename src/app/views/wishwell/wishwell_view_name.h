#pragma once

#include "app/views/view_name.h"

namespace ondavel {

// The wishing well: eighteen prize cells around the well, one wish or ten, the pool and its featured prizes.
inline constexpr ViewName<NoParams> WISHWELL{"WISHWELL"};

}  // namespace ondavel
