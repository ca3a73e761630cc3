#pragma once

#include "app/views/view_name.h"

namespace ondavel {

// The role's own prizes from the lucky bags, asked for afresh at each opening.
inline constexpr ViewName<NoParams> LUCKY_BAG_RECORD{"LUCKY_BAG_RECORD"};

}  // namespace ondavel
