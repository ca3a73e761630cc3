#pragma once

#include "app/views/view_name.h"
#include "engine/core/lifetime.h"

namespace ondavel {

class CatchFishCtrl;

// A fishing scene is built for the controller of its room, whose model already holds the room.
struct CatchSceneParams {
    Ref<CatchFishCtrl> ctrl;
};

// The scenes a room can be shown in: the normal fishing scene and the arena's.
inline constexpr ViewName<CatchSceneParams> CATCH_FISH_VIEW{"CATCH_FISH_VIEW"};
inline constexpr ViewName<CatchSceneParams> ARENA_CATCH_VIEW{"ARENA_CATCH_VIEW"};

}  // namespace ondavel
