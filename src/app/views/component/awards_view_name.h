#pragma once

#include <functional>
#include <vector>

#include "app/models/award_item.h"
#include "app/views/view_name.h"

namespace ondavel {

struct AwardsViewParams {
    std::vector<AwardItem> awards;
    // Runs once when the popup closes.
    std::function<void()> callback;
};

inline constexpr ViewName<AwardsViewParams> AWARDS_VIEW{"AWARDS_VIEW"};

}  // namespace ondavel
