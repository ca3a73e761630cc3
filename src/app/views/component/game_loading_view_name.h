#pragma once

#include "app/views/view_name.h"
#include "engine/core/lifetime.h"

namespace ondavel {

class Loader;

// The loader whose progress the loading screen shows; none, a screen that shows no progress.
struct GameLoadingViewParams {
    Ref<Loader> loader;
};

inline constexpr ViewName<GameLoadingViewParams> GAME_LOADING_VIEW{"GAME_LOADING_VIEW"};

}  // namespace ondavel
