#pragma once

#include "app/views/crazy_box/crazy_box_view_name.h"
#include "app/views/view_base.h"

namespace ondavel {

// The crazy box's current cycle's twelve prizes, in board order; empty before the box's first answer.
class CrazyBoxRewardView : public ViewBase {
public:
    static constexpr const char* UI_FILE = "ui/crazy_box_reward_view.csb";
    static constexpr float ICON_SIDE = 90;

    explicit CrazyBoxRewardView(NoParams params = {});
    void onCreate() override;
};

}  // namespace ondavel
