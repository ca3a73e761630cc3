#pragma once

#include "app/views/view_name.h"

namespace ondavel {

// The crazy box's board, asked for afresh at each opening.
inline constexpr ViewName<NoParams> CRAZY_BOX_VIEW{"CRAZY_BOX_VIEW"};
// The prizes of the current cycle, face up.
inline constexpr ViewName<NoParams> CRAZY_BOX_REWARD{"CRAZY_BOX_REWARD"};

}  // namespace ondavel
