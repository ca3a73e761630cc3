#pragma once

#include <functional>

#include "app/views/view_name.h"

namespace ondavel {

struct ReplaceAwardViewParams {
    // Runs once when the window closes.
    std::function<void()> closeHandler;
};

// The reward for playing the new package, claimed through the role controller.
inline constexpr ViewName<ReplaceAwardViewParams> REPLACE_AWARD_VIEW{"REPLACE_AWARD_VIEW"};

}  // namespace ondavel
