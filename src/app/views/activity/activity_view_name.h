#pragma once

#include <functional>
#include <optional>

#include "app/models/activity/activity_const.h"
#include "app/views/view_name.h"

namespace ondavel {

struct ActivityViewParams {
    // The type tab to open on (an ActivityConst::TypeTab).
    int type = ActivityConst::TypeTab::WELFARE;
    // The activity whose tab opens; none opens the first tab, an id that no tab carries opens none.
    std::optional<int> activityId;
    // Runs once when the player closes the centre with its close button.
    std::function<void()> closeHandler;
};

// The activity centre.
inline constexpr ViewName<ActivityViewParams> ACTIVITY_VIEW{"ACTIVITY_VIEW"};

}  // namespace ondavel
