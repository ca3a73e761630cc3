#pragma once

#include "app/views/view_name.h"

namespace ondavel {

struct GuideViewParams {
    // The `guide_config` step the chain starts from.
    int stepId = 1;
};

// The newbie guide's overlay. The view manager makes it through this name on its guide layer (`showGuide`), never
// as a window of the view layer.
inline constexpr ViewName<GuideViewParams> GUIDE_VIEW{"GUIDE_VIEW"};

}  // namespace ondavel
