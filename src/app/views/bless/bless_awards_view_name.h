#pragma once

#include "app/views/view_name.h"

namespace ondavel {

// The role's own blessing prizes, asked for afresh at each opening.
inline constexpr ViewName<NoParams> BLESSING_AWARDS{"BLESSING_AWARDS"};

}  // namespace ondavel
