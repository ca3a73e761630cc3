#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/ctrls/ctrl_base.h"
#include "app/ctrls/http_ctrl.h"
#include "app/models/activity/activity_model.h"
#include "config/goods_award.h"
#include "engine/platform/native_host.h"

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
    virtual void getSignInfo();
    virtual void getSignDiskInfo();
    // The recharge wheel's rolls, whether or not it is open; a wheel that is not open is no news.
    void getRollInfo();
    // The treasure bowl's draws. A refusal stays silent.
    void getBowlInfo();
    // The coupons: at login and after every recharge, which may earn openings. A refusal stays silent.
    void getCouponInfo();
    // The recharge wheel's roll, the coupons' openings, claims and own prizes, and a draw from the treasure bowl. A
    // refusal shows its tip and changes nothing; the callers check no counts. The roll count is not sent.
    void rollDisk(int times = 1);
    void openCouponCard(int index);
    void getCouponAward(int id);
    void getCouponPrizes();
    void joinBowl();
    // Whether the red-packet rain runs; a running one is told as its start. Asked at every room entry.
    void getRedPacketStatus();

    // The weekly sign-in: signs a day (today, or a missed one made up) or claims a box of the week.
    void getSignDayAward(int day);
    void getSignWeekAward(int box);
    // The sign-in draw: today's free draw, and a box of the signed days.
    void signDraw();
    void getTotalSignAward(int box);
    // The daily tasks: a finished task's gold, shown as `award` once granted; the chest of five claimed tasks.
    void receiveAward(int taskId, const GoodsAward& award);
    void receiveTotalAward(const GoodsAward& award, const std::string& name);
    // Claims the online award step of row `id`; the window's popup then shows `award`, the row's own.
    void receiveOnlineAward(int id, const GoodsAward& award);
    // Opens one of the red packets handed out; its result window follows.
    void openBag();
    // Sharing: 1 to friends, 2 to the moments. Only Android's host shares, and only its second kind calls back;
    // desktop builds report the second kind at once. The host's result when its call succeeded.
    std::optional<HostResult> goToShare(int type);
    // Reports a completed share; a day's award is shown, gold following by push.
    void shareSuccess();
    // A share whose link and text the web API gives.
    void getShareInfo(int type);

    // The daily and the cumulative recharge: the tiers' states, and the claim of a tier by its id. The asks are
    // virtual for the gallery's stand-in.
    virtual void getDailyRechargeInfo();
    void getDailyRechargeAward(int id);
    virtual void getRoundRechargeInfo();
    void getRoundRechargeAward(int id);

private:
    void addEvents();
};

}  // namespace ondavel
