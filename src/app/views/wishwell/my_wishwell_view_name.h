#pragma once

#include "app/views/view_name.h"

namespace ondavel {

// The role's own prizes from the wishing well, asked for afresh at each opening.
inline constexpr ViewName<NoParams> MY_WISHWELL{"MY_WISHWELL"};

}  // namespace ondavel
