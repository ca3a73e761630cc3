#pragma once

#include "app/views/catch_fish/catch_fish_ui_name.h"
#include "app/views/view_name.h"

namespace ondavel {

// The heads-up layer over an arena match, shown for the match room's controller.
inline constexpr ViewName<CatchFishUIParams> ARENA_FISH_UI{"ARENA_FISH_UI"};

}  // namespace ondavel
