#pragma once

#include <string_view>

#include "app/ctrls/ctrl_base.h"
#include "app/models/activity/activity_model.h"

namespace ondavel {

// Sends the activities' requests and hears their pushes; its model keeps their state. Each feature adds its own
// requests and push handlers here, beside the activity windows and the first-charge flag of the core.
class ActivityCtrl : public Ctrl<ActivityModel> {
public:
    static constexpr std::string_view KEY = "activity";

    // Listens to the activities' pushes on the current session.
    ActivityCtrl();
    // Also stops the model's tick.
    void reset() override;

    // Every activity's time window.
    void getActivityTime();
    // Whether the player has recharged before.
    void getFirstChargeInfo();

private:
    void addEvents();
};

}  // namespace ondavel
