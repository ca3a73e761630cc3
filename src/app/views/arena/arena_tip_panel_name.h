#pragma once

#include "app/views/catch_fish/catch_fish_ui_name.h"

namespace ondavel {

// The fishing HUD builds the arena banner itself; under this name the gallery shows the HUD with the banner on it.
inline constexpr ViewName<CatchFishUIParams> ARENA_TIP_PANEL{"ARENA_TIP_PANEL"};

}  // namespace ondavel
