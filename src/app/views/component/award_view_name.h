#pragma once

#include <functional>
#include <string>

#include "app/views/view_name.h"

namespace ondavel {

struct AwardViewParams {
    // An icon file name under "icon/", without ".png".
    std::string icon;
    // The text under the icon; empty: the icon alone.
    std::string desc;
    float fontSize = 40;
    // Runs once when the popup closes.
    std::function<void()> callback;
};

inline constexpr ViewName<AwardViewParams> AWARD_VIEW{"AWARD_VIEW"};

}  // namespace ondavel
