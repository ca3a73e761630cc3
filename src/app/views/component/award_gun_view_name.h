#pragma once

#include <functional>
#include <string>

#include "app/views/view_name.h"

namespace ondavel {

struct AwardGunViewParams {
    int gunId = 0;
    // The name under the cannon; empty: the cannon's own name.
    std::string goodsName;
    // Runs once when the popup closes.
    std::function<void()> callback;
};

inline constexpr ViewName<AwardGunViewParams> AWARD_GUN_VIEW{"AWARD_GUN_VIEW"};

}  // namespace ondavel
