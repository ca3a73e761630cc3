#pragma once

#include "app/views/component/popup_view.h"
#include "app/views/online_award/online_award_view_name.h"

namespace ondavel {

class ActivityModel;
class ListView;

// The day's five online award steps side by side: a step waiting counts down to its own time, a reached one offers
// its claim, a claimed one bears the stamp. The window asks for the day's state when it opens and redraws on the
// activity model's tick only, so a claim's answer shows within a second.
class OnlineAwardView : public PopupView {
public:
    static constexpr const char* UI_FILE = "ui/online_award_view.csb";
    static constexpr Size SIZE{800, 330};
    static constexpr float BUTTON_FONT_SIZE = 17;
    static constexpr Color4 AWARD_COLOR{255, 222, 60, 255};
    static constexpr Color4 TIME_COLOR{120, 255, 90, 255};

    OnlineAwardView();
    void onCreate() override;

private:
    ActivityModel& model() const;
    void redraw();

    ListView* _list = nullptr;
};

}  // namespace ondavel
