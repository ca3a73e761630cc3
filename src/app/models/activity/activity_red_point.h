#pragma once

#include <optional>

namespace ondavel {

// A red point of the activity centre: on a type tab (`type`, an ActivityConst::TypeTab) or on an activity's tab
// (`activityId`). Exactly one of the two is set.
struct ActivityRedPoint {
    std::optional<int> type;
    std::optional<int> activityId;
    bool status = false;
};

}  // namespace ondavel
