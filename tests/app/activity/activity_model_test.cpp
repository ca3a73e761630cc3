/*
 * Checks the state that the activity model derives from server replies, pushes, its setters and
 * the clock: open windows, the first-charge flag, the binding red point and award, and the boss
 * hours. A window is judged by its switch and by its bounds on the server's clock, and the tick
 * judges it again as time passes. The boss hours follow the device's wall clock instead, so that
 * test moves the zone offset and leaves time still. Tests that go through the server wait for the
 * reply or the round trip before they read the model.
 */
#include "app/models/activity/activity_model.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/ctrls/activity_ctrl.h"
#include "app/ctrls/login_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/messages/m_activity.h"
#include "app/models/activity/activity_const.h"
#include "app/utils/local_time.h"
#include "devserver/game_client.h"
#include "devserver/role_record.h"
#include "proto/activity.pb.h"
#include "support/app/server_fixture.h"

namespace ondavel::test {
namespace {

using ::testing::ElementsAre;
namespace Ids = ActivityConst::ActivityIds;

class ActivityModelTest : public ServerTest {
protected:
    ActivityCtrl& ctrl() { return ctrls().get<ActivityCtrl>(); }
    ActivityModel& model() { return ctrl().getModel(); }
    // The current whole second on the server's clock, which the activity windows are told in.
    int64_t now() { return static_cast<int64_t>(model().now()); }
    // Sends the window as a server push and returns after a round trip, so the caller can check
    // the model straight away.
    void pushWindow(int id, bool status, int64_t sTime, int64_t eTime) {
        activity::ActivityTime time;
        time.set_activity_id(id);
        time.set_status(status);
        time.set_s_time(sTime);
        time.set_e_time(eTime);
        toRole([&](GameClient& client) { client.push(M_Activity::onActivityTimeUpdate, time); });
        roundTrip();
    }
};

TEST_F(ActivityModelTest, TheServersWindowsAreOpenInsideTheirBoundsWhileSwitchedOn) {
    ctrl().getActivityTime();
    // A listed window shows that the reply has arrived; before that, a lookup by id gives null.
    ASSERT_TRUE(pumpUntil([&] { return model().getTimeInfoById(Ids::BLESSING) != nullptr; }));
    EXPECT_TRUE(model().isOpen(Ids::RECHARGE_DISK));
    EXPECT_GT(model().getTimeInfoById(Ids::RECHARGE_DISK)->leftTime, 0);

    // A push closes a window at once; one for an id that is not listed adds nothing.
    pushWindow(Ids::LUCKY_BAG, false, 0, 0);
    EXPECT_FALSE(model().isOpen(Ids::LUCKY_BAG));
    pushWindow(42, true, 0, 0);
    EXPECT_EQ(model().getTimeInfoById(42), nullptr);
    EXPECT_FALSE(model().isOpen(42));
}

TEST_F(ActivityModelTest, EachBoundHoldsFromItsSecondAndOnlyTheFirstWindowOfAnIdCounts) {
    // Taken once, so that all the bounds below are measured from the same second.
    const int64_t t = now();
    // Windows 1 and 2 sit exactly on a bound: the start belongs to the window and the end does
    // not. The last entry repeats id 1 switched off, so isOpen(1) would be false if a later
    // duplicate won.
    model().setActivityTimeInfo({
        {.activityId = 1, .status = true, .sTime = t, .eTime = t + 100},
        {.activityId = 2, .status = true, .sTime = t - 100, .eTime = t},
        {.activityId = 3, .status = false, .sTime = 0, .eTime = 0},
        {.activityId = 4, .status = true, .sTime = 0, .eTime = 0},
        {.activityId = 5, .status = true, .sTime = t + 1, .eTime = 0},
        {.activityId = 1, .status = false, .sTime = 0, .eTime = 0},
    });
    EXPECT_TRUE(model().isOpen(1));                      // a start equal to now is open
    EXPECT_FALSE(model().isOpen(2));                     // an end equal to now is closed
    EXPECT_FALSE(model().isOpen(3));                     // switched off, whatever the times
    EXPECT_TRUE(model().isOpen(4));                      // no bounds: open for ever,
    EXPECT_LT(model().getTimeInfoById(4)->leftTime, 0);  // and read by the mini-games as ended
    EXPECT_FALSE(model().isOpen(5));

    // The same push moves the first window of an id only.
    model().updateActivityTimeInfo({.activityId = 1, .status = false, .sTime = 0, .eTime = 0});
    // The second entry for id 1 was off from the start, so only a change to the first one can turn
    // this answer from true to false.
    EXPECT_FALSE(model().isOpen(1));
    model().updateActivityTimeInfo({.activityId = 1, .status = true, .sTime = 0, .eTime = 0});
    EXPECT_TRUE(model().isOpen(1));
}

TEST_F(ActivityModelTest, TheTickOpensAndClosesTheWindowsEverySecond) {
    // The end of window 1 is the start of window 2, so one moment closes the first and opens the
    // second.
    const auto end = static_cast<int64_t>(model().now()) + 2;
    model().setActivityTimeInfo({{.activityId = 1, .status = true, .sTime = 0, .eTime = end},
                                 {.activityId = 2, .status = true, .sTime = end, .eTime = end + 10}});
    ASSERT_TRUE(model().isOpen(1));
    ASSERT_FALSE(model().isOpen(2));
    const double leftAtFirst = model().getTimeInfoById(1)->leftTime;
    advance(1.5);
    EXPECT_TRUE(model().isOpen(1));
    EXPECT_FALSE(model().isOpen(2));
    // leftTime is refreshed by the tick, once a second, so it may have fallen by less than the 1.5
    // seconds that passed.
    EXPECT_LT(model().getTimeInfoById(1)->leftTime, leftAtFirst - 0.5);
    // 3.5 seconds in all, which is past `end` whatever fraction of a second the cast dropped.
    advance(2);
    EXPECT_FALSE(model().isOpen(1));
    EXPECT_TRUE(model().isOpen(2));
    EXPECT_LT(model().getTimeInfoById(1)->leftTime, 0);
}

TEST_F(ActivityModelTest, TheFirstChargeFlagFollowsEveryReply) {
    int told = 0;
    model().addEventListener(ActivityModel::EVENT_UPDATE_FIRST_ICON, model().lifetime(), [&] { ++told; });
    ctrl().getFirstChargeInfo();
    ASSERT_TRUE(pumpUntil([&] { return told == 1; }));
    EXPECT_FALSE(model().isFirstCharge());
    // This changes the server's record without telling the client, so the flag can only turn after
    // the next request.
    serverRole().chargeNum = 6;
    ctrl().getFirstChargeInfo();
    ASSERT_TRUE(pumpUntil([&] { return told == 2; }));
    EXPECT_TRUE(model().isFirstCharge());
    // The flag is already true: setting the same value again still tells the listeners.
    model().setFirstCharge(true);
    EXPECT_EQ(told, 3);
}

TEST_F(ActivityModelTest, TheBindingRedPointGoesToTheCentreAloneAndActivityStaysDark) {
    ctrls().get<RoleCtrl>().getRoleInfo(roleId);
    ASSERT_TRUE(pumpUntil([&] { return ctrls().get<RoleCtrl>().getModel().hasRoleInfo(); }));
    // Both models' events go into one list, so that their order relative to each other can be
    // checked too.
    std::vector<std::string> heard;
    model().addEventListener(ActivityModel::EVENT_UPDATE_RED_POINT, model().lifetime(), [&](const ActivityRedPoint& p) {
        // A point names either a type or an activity; the activity id is read only when there is
        // no type.
        heard.push_back((p.type ? "type " + std::to_string(*p.type) : "activity " + std::to_string(*p.activityId)) +
                        (p.status ? " on" : " off"));
    });
    ctrls().get<RoleCtrl>().getModel().addEventListener(
        RoleModel::EVENT_PUSH_RED_POINT, model().lifetime(),
        [&](const RedPointInfo& p) { heard.push_back(p.name + (p.status ? " on" : " off")); });
    model().checkBindRedPoint();
    // The binding lights its own entry, while the totals told after it, for the type and for the
    // main screen's Activity, stay off.
    EXPECT_THAT(heard, ElementsAre("activity 5 on", "type 1 off", "Activity off"));
}

TEST_F(ActivityModelTest, TheBindingAwardComesFromTheActivityTable) {
    // Nothing is requested from the server first, as the award is read from the table.
    const AwardItem award = model().getBindPhoneAward();
    EXPECT_EQ(award.goodsId, 1);
    EXPECT_EQ(award.amount, 5000);
}

TEST_F(ActivityModelTest, TheBossHoursIncludeTheirEndMinuteOnTheDevicesOwnClock) {
    // The manual clock stands still; the zone moves the device's wall clock to each second of the day asked for.
    const LocalTime utc = localTime(epochNow(), 0);
    const int intoDay = utc.hour * 3600 + utc.minute * 60 + utc.second;
    // The hour from 12:00 runs through 13:00:59: the whole minute of 13:00 still counts, and
    // 13:01:00 is the first second outside. 21:30 falls in the evening hours.
    const std::vector<std::pair<int, bool>> cases = {
        {12 * 3600, true},       {13 * 3600 + 59, true},      {11 * 3600 + 59 * 60, false},
        {13 * 3600 + 60, false}, {21 * 3600 + 30 * 60, true}, {0, false}};
    for (auto [second, boss] : cases) {
        // At 10:00:00 UTC, intoDay is 36000, and noon needs an offset of 43200 - 36000 = 7200.
        clock.setUtcOffset(second - intoDay);
        EXPECT_EQ(model().checkBossActivity(), boss) << second;
    }

    // The switch is read when the model is made, for the whole login.
    FuncStatus switches;
    switches.set("prize", true);
    ctrls().get<LoginCtrl>().getModel().setFuncStatus(switches);
    ctrl().reset();
    // With the controller gone, the next model() call builds a new model, which reads the switches
    // set above. The old model would keep what it read when it was made.
    ctrls().clear<ActivityCtrl>();
    // 12:30 lies inside the boss hours, so only the switch can make the answer false.
    clock.setUtcOffset(12 * 3600 + 30 * 60 - intoDay);
    EXPECT_FALSE(model().checkBossActivity());
}

}  // namespace
}  // namespace ondavel::test
