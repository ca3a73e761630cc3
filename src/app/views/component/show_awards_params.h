#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/models/award_item.h"

namespace ondavel {

// What `ViewMgr::showAwards` celebrates: a won cannon (`gunId`, with `name` as its display name), else one award
// (the single popup) or several (the grid).
struct ShowAwardsParams {
    std::optional<int> gunId;
    std::string name;
    std::vector<AwardItem> awards;
    // The single popup's caption size.
    std::optional<float> fontSize;
    // Runs once when the popup closes.
    std::function<void()> callback;
};

}  // namespace ondavel
