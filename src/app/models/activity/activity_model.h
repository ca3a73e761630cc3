#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/models/activity/activity_red_point.h"
#include "app/models/activity/activity_time_info.h"
#include "app/models/activity/bowl_info.h"
#include "app/models/activity/coupon_info.h"
#include "app/models/activity/daily_task_info.h"
#include "app/models/activity/online_awards.h"
#include "app/models/activity/recharge_tier_info.h"
#include "app/models/activity/red_packet_result.h"
#include "app/models/activity/roll_info.h"
#include "app/models/activity/sign_disk_info.h"
#include "app/models/activity/week_sign_info.h"
#include "app/models/award_item.h"
#include "app/models/goods_record.h"
#include "app/models/login/func_status.h"
#include "app/models/model_base.h"
#include "app/utils/local_time.h"
#include "config/goods_award.h"
#include "engine/core/scheduler.h"

namespace ondavel {

class RoleModel;

// The state of the activities and welfare features: the server's activity time windows with the open test that the
// whole client reads, a tick every second with its day rollover, the red points of the activity centre, the
// first-charge flag, and the texts of dates and times left. Every time but the boss hours is taken on the server's
// clock: the device clock less the offset measured at login, seen in the device's time zone.
class ActivityModel : public ModelBase {
public:
    // Each first-charge flag change, also to the same value.
    static constexpr ModelEvent<> EVENT_UPDATE_FIRST_ICON{"EVENT_UPDATE_FIRST_ICON"};
    // The activity centre's own red points.
    static constexpr ModelEvent<ActivityRedPoint> EVENT_UPDATE_RED_POINT{"EVENT_UPDATE_RED_POINT"};
    // Every tick while the online awards are known.
    static constexpr ModelEvent<> EVENT_UPDATE_ONLINE_AWARD{"EVENT_UPDATE_ONLINE_AWARD"};
    static constexpr ModelEvent<> EVENT_GET_TASKS{"EVENT_GET_TASKS"};
    // The task that changed, or none when only the chest did.
    static constexpr ModelEvent<std::optional<DailyTaskInfo>> EVENT_UPDATE_TASKS{"EVENT_UPDATE_TASKS"};
    static constexpr ModelEvent<> EVENT_GET_SIGN_INFO{"EVENT_GET_SIGN_INFO"};
    static constexpr ModelEvent<> EVENT_GET_SIGN_DISK_INFO{"EVENT_GET_SIGN_DISK_INFO"};
    // The sign-in draw's won cell, and the box just claimed.
    static constexpr ModelEvent<int> EVENT_SIGN_DISK_SUC{"EVENT_SIGN_DISK_SUC"};
    static constexpr ModelEvent<int> EVENT_GET_SIGN_AWARD_SUC{"EVENT_GET_SIGN_AWARD_SUC"};
    static constexpr ModelEvent<> EVENT_GET_COUPON_INFO{"EVENT_GET_COUPON_INFO"};
    static constexpr ModelEvent<RollInfo> EVENT_GET_ROLL_INFO{"EVENT_GET_ROLL_INFO"};
    static constexpr ModelEvent<BowlInfo> EVENT_GET_BOWL_INFO{"EVENT_GET_BOWL_INFO"};
    // The red-packet rain: it runs, it ended, packets were handed out, an opened packet's result is shown.
    static constexpr ModelEvent<> EVENT_RED_PACKET_START{"EVENT_RED_PACKET_START"};
    static constexpr ModelEvent<> EVENT_RED_PACKET_END{"EVENT_RED_PACKET_END"};
    static constexpr ModelEvent<> EVENT_RED_PACKET_SEND{"EVENT_RED_PACKET_SEND"};
    static constexpr ModelEvent<> EVENT_RED_PACKET_OPEN{"EVENT_RED_PACKET_OPEN"};
    // A won roll of the recharge wheel: the sector.
    static constexpr ModelEvent<int> EVENT_ROLL_DISK_SUCCESS{"EVENT_ROLL_DISK_SUCCESS"};
    // The player's own coupon prizes, as the server listed them.
    static constexpr ModelEvent<std::vector<GoodsRecord>> EVENT_GET_COUPON_PRIZE{"EVENT_GET_COUPON_PRIZE"};
    // The daily and the cumulative recharge: an answer with its record, a claimed tier with its id.
    static constexpr ModelEvent<RechargeTierInfo> EVENE_DAY_RECHARGE_INFO{"EVENE_DAY_RECHARGE_INFO"};
    static constexpr ModelEvent<RechargeTierInfo> EVENE_ROUND_RECHARGE_INFO{"EVENE_ROUND_RECHARGE_INFO"};
    static constexpr ModelEvent<int> EVENE_DAY_RECHARGE_AWARD{"EVENE_DAY_RECHARGE_AWARD"};
    static constexpr ModelEvent<int> EVENE_ROUND_RECHARGE_AWARD{"EVENE_ROUND_RECHARGE_AWARD"};
    // The coupon board's size, and its prizes'.
    static constexpr int COUPON_CARDS = 12;
    static constexpr int COUPON_AWARDS = 12;

    // Takes the login's switches and server-time offset as they are now, and the date of now, and starts the tick.
    ActivityModel();

    // The server's windows, in the order it sent them; each is worked out at once. Readers poll: no event.
    void setActivityTimeInfo(std::vector<ActivityTimeInfo> list);
    // One window changed: the first entry of its id takes the new switch and bounds. An id that is not listed is
    // ignored.
    void updateActivityTimeInfo(const ActivityTimeInfo& info);
    // The first window of `id`, or none.
    const ActivityTimeInfo* getTimeInfoById(int id) const;
    // The first window of `id` is switched on and now lies inside it; false for an id not listed.
    bool isOpen(int id) const;

    std::string replaceContentTime(std::string_view content, int id) const;
    std::string formatYNTime(int64_t sTime, int64_t eTime) const;
    std::string formatCNLeftTime(double seconds) const;

    // The HUD's "Activity" red point: a daily task to claim or a sign-in draw waiting.
    void checkRedPoint();
    // The centre's welfare tab: the same condition.
    void checkTypeRedPoint();
    // The centre's phone-binding red point, lit while no phone is bound; then the welfare tab and "Activity".
    void checkBindRedPoint();

    void setFirstCharge(bool charged);
    // The red-packet rain keeps no state here: each is told as it comes.
    void redPacketStart() { dispatchEvent(EVENT_RED_PACKET_START); }
    void redPacketEnd() { dispatchEvent(EVENT_RED_PACKET_END); }
    void redPacketSend() { dispatchEvent(EVENT_RED_PACKET_SEND); }
    // An opened packet: its result window, and the icon turns back to the rain's sign.
    void setRedPacketData(const RedPacketResult& data);
    // False until the server says.
    bool isFirstCharge() const { return _isFirstCharge; }
    // The phone-binding award of the activity table, to show in the award popup (the gold comes by push).
    AwardItem getBindPhoneAward() const;
    // During the boss-prize hours of the activity table, by the device's own clock, unless switched off.
    bool checkBossActivity() const;

    // The online awards: the server's answer, counted on by the tick; the "Online" red point follows each count.
    void setOnlineInfo(OnlineAwardInfo info);
    const OnlineAwardInfo* getOnlineInfo() const { return _online.info(); }
    std::optional<int64_t> getOnlineNextTime() const { return _online.nextTime(); }
    bool checkOnlineAllGot() const { return _online.allGot(); }

    // The daily tasks.
    void setDailyTasks(DailyTaskList list);
    const std::vector<DailyTaskInfo>& getDailyTasks() const { return _dailyTasks.tasks; }
    int getTotalState() const { return _dailyTasks.totalState; }
    // A pushed task: the first stored task of its id takes its state and progress.
    void updateDailyTasks(const DailyTaskInfo& task);
    // A claimed task: five claimed tasks earn the chest, unless it is claimed already.
    void receiveTaskAward(int taskId);
    // The claimed chest, then its award: the cannon popup for a cannon, which reaches the role by its timed-cannon
    // push, else the award popup.
    void receiveTotalAward(const GoodsAward& award, const std::string& name);
    // Some stored task is claimable.
    bool checkTaskFinish() const;
    // The centre's daily-task red point, then the welfare tab and "Activity".
    void checkTaskRedPoint();

    // The weekly sign-in; none before the first answer.
    void setSignInfo(WeekSignInfo info);
    const WeekSignInfo* getSignInfo() const { return _signInfo ? &*_signInfo : nullptr; }
    // A signed day (1 to 7) and a claimed box (1 to 3): the week changes in place and the day's or box's prize shows.
    void getSignDayAwardSuc(int day);
    void getSignWeekAwardSuc(int box);
    // Today can be signed, or a box claimed.
    bool checkSignState() const;
    // The centre's weekly sign-in red point, then the welfare tab and "Activity", which it does not light.
    void checkSignRedPoint();

    // The sign-in draw; none before the first answer.
    void setSignDiskInfo(SignDiskInfo info);
    const SignDiskInfo* getSignDiskInfo() const { return _signDiskInfo ? &*_signDiskInfo : nullptr; }
    // Today's draw won cell `id`: one more signed day, which may make a box claimable.
    void signDraw(int id);
    // Box `box` (1 to 4) is claimed.
    void getTotalSignAward(int box);
    // While the draw is open: today's draw is left, or a box claimed.
    bool checkSignDiskState() const;
    void checkSignDiskRedPoint();

    // The coupons; none before the first answer.
    void setCouponInfo(CouponInfo info);
    const CouponInfo* getCouponInfo() const { return _couponInfo ? &*_couponInfo : nullptr; }
    // The board's cards by position from 1, unopened ones of face 0; and the prizes' states by row from 1.
    const std::vector<CouponCard>& getCouponCards() const { return _couponCards; }
    const std::vector<CouponAwardState>& getCouponAwards() const { return _couponAwards; }
    // Openings left, or a prize to claim.
    bool checkCouponStatus() const;
    // The HUD's "Coupon" red point.
    void checkCouponRedPoint();
    // An opened card: one opening less, the card's face, and the prizes whose set it completes become claimable.
    void openCouponCardSuc(int index, int type);
    // A claimed prize: a cannon joins the role at once, the prize shows, its state becomes claimed.
    void getCouponAwardSuc(int id);
    void getCouponPrizesSuc(std::vector<GoodsRecord> items);

    // The recharge wheel; none before the first answer. Each answer or push replaces it whole.
    void setRollInfo(RollInfo info);
    const RollInfo* getRollInfo() const { return _rollInfo ? &*_rollInfo : nullptr; }
    // Rolls left; 0 before the first answer.
    int getRollTimes() const { return _rollInfo ? _rollInfo->rollNum : 0; }
    bool hasRollTimes() const { return getRollTimes() > 0; }
    // The HUD's "Chongzhi" red point, lit while rolls are left.
    void checkDiskRedPoint();
    // A won roll: one roll less, the sector won (a cannon joins the role at once), then EVENT_ROLL_DISK_SUCCESS.
    void setRollData(int id);
    void useRollTimes();
    void addRollGetId(int id);

    // The treasure bowl; none before the first answer.
    void setBowlInfo(BowlInfo info);
    const BowlInfo* getBowlInfo() const { return _bowlInfo ? &*_bowlInfo : nullptr; }
    // Draws are left to take.
    bool checkBowlStatus() const { return _bowlInfo && _bowlInfo->leftTimes > 0; }
    // The HUD's "Treasure" red point.
    void checkBowlRedPoint();
    // A won draw: the counts change, the last of all draws also pays the bowl's cannon, and the award popup shows.
    void joinBowlSuc(int64_t gold);

    // The daily (slot 1) and the cumulative (slot 2) recharge; empty until their first answers. A claim sets its tier
    // to claimed in the stored record; a tier the record does not have is ignored.
    void setDailyRechargeInfo(RechargeTierInfo info);
    void setRoundRechargeInfo(RechargeTierInfo info);
    void setDailyRechargeAward(int id);
    void setRoundRechargeAward(int id);
    const RechargeTierInfo& getDailyRechargeInfo() const { return _dailyRecharge; }
    const RechargeTierInfo& getRoundRechargeInfo() const { return _roundRecharge; }
    // The current cycle of row `id` of the recharge activities, on the server's clock; a packaging error for an id
    // without a row.
    RechargeTime getRechargeTime(int id) const;

    // Now, on the server's clock.
    double now() const;
    // Stops the tick.
    void reset();

private:
    void onUpdate();
    void updateOnlineAward();
    void recompute();
    void checkRolloverDay();
    bool redPointStatus() const;
    RoleModel& roleModel() const;

    std::vector<ActivityTimeInfo> _activityTimeList;
    bool _isFirstCharge = false;
    FuncStatus _funcStatus;
    double _diffTimeToServer = 0;
    LocalTime _curDate;
    TimerId _tick = 0;
    OnlineAwards _online;
    DailyTaskList _dailyTasks;
    std::optional<WeekSignInfo> _signInfo;
    std::optional<SignDiskInfo> _signDiskInfo;
    std::optional<CouponInfo> _couponInfo;
    std::vector<CouponCard> _couponCards;
    std::vector<CouponAwardState> _couponAwards;
    std::optional<RollInfo> _rollInfo;
    std::optional<BowlInfo> _bowlInfo;
    RechargeTierInfo _dailyRecharge;
    RechargeTierInfo _roundRecharge;
};

}  // namespace ondavel
