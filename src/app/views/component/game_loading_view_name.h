#pragma once

#include "app/views/view_name.h"

namespace ondavel {

inline constexpr ViewName<> GAME_LOADING_VIEW{"GAME_LOADING_VIEW"};

}  // namespace ondavel
