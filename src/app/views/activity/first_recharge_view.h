#pragma once

#include "app/views/activity/first_recharge_view_name.h"
#include "app/views/view_base.h"

namespace ondavel {

// The first-recharge offer: the three awards of the settings' first-charge list. It only shows them: both its
// buttons close it, and buying is the shop's.
class FirstRechargeView : public ViewBase {
public:
    static constexpr const char* UI_FILE = "ui/first_recharge_view.csb";
    static constexpr int AWARDS = 3;

    FirstRechargeView();
    void onCreate() override;
};

}  // namespace ondavel
