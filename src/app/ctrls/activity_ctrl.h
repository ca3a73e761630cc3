#pragma once

#include <string_view>

#include "app/ctrls/ctrl_base.h"
#include "app/ctrls/http_ctrl.h"
#include "app/models/activity/activity_model.h"
#include "config/goods_award.h"

namespace ondavel {

// Sends the activities' requests and hears their pushes; its model keeps their state. Each feature adds its own
// requests and push handlers here, beside the activity windows and the first-charge flag of the core; the web API
// serves those that call it.
class ActivityCtrl : public Ctrl<ActivityModel, HttpCtrl> {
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
    // The day's online awards, tasks, weekly sign-in and sign-in draw: at login and at each day rollover.
    virtual void getOnlineInfo();
    void getTaskList();
    void getSignInfo();
    void getSignDiskInfo();
    // The recharge wheel's rolls, whether or not it is open; a wheel that is not open is no news.
    void getRollInfo();
    // The treasure bowl's draws. A refusal stays silent.
    void getBowlInfo();
    // The coupons: at login and after every recharge, which may earn openings. A refusal stays silent.
    void getCouponInfo();
    // Whether the red-packet rain runs; a running one is told as its start. Asked at every room entry.
    void getRedPacketStatus();

    // Claims the online award step of row `id`; the window's popup then shows `award`, the row's own.
    void receiveOnlineAward(int id, const GoodsAward& award);
    // Opens one of the red packets handed out; its result window follows.
    void openBag();

private:
    void addEvents();
};

}  // namespace ondavel
