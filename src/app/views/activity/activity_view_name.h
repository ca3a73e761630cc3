#pragma once

#include <functional>

#include "app/views/view_name.h"

namespace ondavel {

struct ActivityViewParams {
    // Runs once when the player closes the centre with its close button.
    std::function<void()> closeHandler;
};

// The activity centre.
inline constexpr ViewName<ActivityViewParams> ACTIVITY_VIEW{"ACTIVITY_VIEW"};

}  // namespace ondavel
