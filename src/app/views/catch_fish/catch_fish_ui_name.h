#pragma once

#include "app/views/view_name.h"
#include "engine/core/lifetime.h"

namespace ondavel {

class CatchFishCtrl;

// The heads-up layer over a fishing scene, shown for the room's controller.
struct CatchFishUIParams {
    Ref<CatchFishCtrl> ctrl;
};

inline constexpr ViewName<CatchFishUIParams> CATCH_FISH_UI{"CATCH_FISH_UI"};

}  // namespace ondavel
