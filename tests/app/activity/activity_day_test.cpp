/*
 * Runs the activity, seven-day and crazy-box controllers against a test server and checks what a
 * day rollover asks for, how the online counter moves, and which red points light. The red point
 * listener is added in SetUp, before a test asks for anything, so hud holds the last status told
 * under each name. Rollover tests place the wall clock first, then call countAnswers, then move
 * time, because a reply that arrives before its listener exists is not tallied. The other tests
 * load the models by request, by push or through their setters, and read back the state derived
 * from that data.
 */
#include <map>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/ctrls/activity_ctrl.h"
#include "app/ctrls/crazy_box_ctrl.h"
#include "app/ctrls/login_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/ctrls/seven_day_ctrl.h"
#include "app/messages/m_role.h"
#include "app/models/activity/activity_const.h"
#include "app/utils/local_time.h"
#include "devserver/game_client.h"
#include "support/app/server_fixture.h"

namespace ondavel::test {
namespace {

namespace Ids = ActivityConst::ActivityIds;
namespace GotType = ActivityConst::GotType;

// The activities' day: the answers that the login and each day rollover ask for, the tick, and the red points.
class ActivityDayTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        ctrls().get<RoleCtrl>().getModel().addEventListener(
            RoleModel::EVENT_PUSH_RED_POINT, _listening,
            [this](const RedPointInfo& point) { hud[point.name] = point.status; });
    }

    ActivityCtrl& ctrl() { return ctrls().get<ActivityCtrl>(); }
    ActivityModel& model() { return ctrl().getModel(); }
    // Counts the answers that a day rollover asks for, as they arrive.
    void countAnswers() {
        // The outer lambda makes one listener per label. It captures the label as a pointer, which
        // stays valid because the labels are string literals.
        auto count = [this](const char* what) { return [this, what] { ++answers[what]; }; };
        model().addEventListener(ActivityModel::EVENT_GET_TASKS, _listening, count("tasks"));
        model().addEventListener(ActivityModel::EVENT_GET_SIGN_INFO, _listening, count("sign"));
        model().addEventListener(ActivityModel::EVENT_GET_SIGN_DISK_INFO, _listening, count("draw"));
        ctrls().get<SevenDayCtrl>().getModel().addEventListener(SevenDayModel::EVENT_GET_INFO, _listening,
                                                                count("seven"));
    }
    // Moves the device's wall clock to `second` of its day without moving time.
    void wallClockAt(int second) {
        // With a zero offset, localTime gives the UTC time of day, and the new offset is the
        // wanted second minus that. At 10:00:00 UTC, asking for 86397 (23:59:57) sets 86397 -
        // 36000 = 50397.
        const LocalTime utc = localTime(epochNow(), 0);
        clock.setUtcOffset(second - (utc.hour * 3600 + utc.minute * 60 + utc.second));
    }

    // Reading a name with [] adds it as false, so a dark light and one that was never told look
    // the same here.
    std::map<std::string, bool> hud;
    // A key appears with its first reply, so a size of 4 means that each of the four kinds has
    // arrived at least once.
    std::map<std::string, int> answers;

private:
    // Declared after the maps and so destroyed before them: the listeners registered with it write
    // to those maps.
    Lifetime _listening;
};

TEST_F(ActivityDayTest, TheDayRollsOverAtTheServersMidnightAndAsksForTheDayOnce) {
    // 23:59:57. Two seconds later it is 23:59:59 and nothing may be asked yet; two more make it
    // 00:00:01, past midnight.
    wallClockAt(24 * 3600 - 3);
    countAnswers();
    advance(2);
    // Gives a request sent too early the time to be answered, so that the empty map proves
    // something.
    roundTrip();
    EXPECT_TRUE(answers.empty());

    advance(2);
    // The online info is not among the four tallies, so it is waited for separately.
    ASSERT_TRUE(pumpUntil([&] { return answers.size() == 4 && model().getOnlineInfo(); }));
    // A second request for the same day would show up here as a count of 2.
    roundTrip();
    EXPECT_EQ(answers, (std::map<std::string, int>{{"draw", 1}, {"seven", 1}, {"sign", 1}, {"tasks", 1}}));
    EXPECT_EQ(model().getDailyTasks().size(), 9U);
}

TEST_F(ActivityDayTest, AResetControllerTicksNoMore) {
    // One second before midnight: a controller still ticking would cross it during the three
    // seconds below and would also move the online count on from 10.
    wallClockAt(24 * 3600 - 1);
    countAnswers();
    model().setOnlineInfo({.onlineTimeLen = 10});
    ctrl().reset();
    advance(3);
    roundTrip();
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(model().getOnlineInfo()->onlineTimeLen, 10);
}

TEST_F(ActivityDayTest, ADeviceClockAheadOfTheServersRollsWithTheServer) {
    // The device runs two hours ahead of the server, whose midnight is the one that counts.
    ctrls().get<LoginCtrl>().getModel().setServerTime(static_cast<int64_t>(epochNow()) - 2 * 3600);
    // Read with the same offset, the server's clock shows 21:59:57. Four seconds later the device
    // is past midnight, but the server is only at 22:00:01.
    wallClockAt(24 * 3600 - 3);
    countAnswers();
    advance(4);
    roundTrip();
    EXPECT_TRUE(answers.empty());

    // A long pause ends with one tick, and one rollover.
    clock.advance(2 * 3600);
    // The engine makes up the two hours in a single step, which brings the server to 00:00:01.
    fixture.engine().step(2 * 3600);
    ASSERT_TRUE(pumpUntil([&] { return answers.size() == 4; }));
    roundTrip();
    EXPECT_EQ(answers["tasks"], 1);
}

TEST_F(ActivityDayTest, ActivityLightsForAClaimableTaskOrAPendingDrawButNotForTheWeeklySignIn) {
    // The windows are needed for the later part of the test: a pending draw counts only while its
    // window is open.
    ctrl().getActivityTime();
    ctrl().getTaskList();
    ASSERT_TRUE(pumpUntil([&] { return !model().getDailyTasks().empty(); }));
    EXPECT_TRUE(model().checkTaskFinish());
    EXPECT_TRUE(hud["Activity"]);

    // Without tasks there is nothing to claim, so the light must go out before the draw is tried
    // as its only cause.
    model().setDailyTasks({});
    EXPECT_FALSE(hud["Activity"]);
    ctrl().getSignDiskInfo();
    ASSERT_TRUE(pumpUntil([&] { return model().getSignDiskInfo() != nullptr; }));
    model().checkSignDiskRedPoint();
    EXPECT_TRUE(hud["Activity"]);

    // A signed disk has no pending draw, which leaves the weekly sign-in as the one thing still
    // open.
    model().setSignDiskInfo({.isSigned = true, .totalInfos = {1, 1, 1, 1}});
    ctrl().getSignInfo();
    ASSERT_TRUE(pumpUntil([&] { return model().getSignInfo() != nullptr; }));
    EXPECT_TRUE(model().checkSignState());  // today can be signed,
    model().checkSignRedPoint();
    EXPECT_FALSE(hud["Activity"]);  // which shows on its own tab only
}

TEST_F(ActivityDayTest, ThePendingDrawCountsOnlyWhileItsWindowIsOpen) {
    model().setSignDiskInfo({.isSigned = false});
    EXPECT_FALSE(model().checkSignDiskState());
    // The times stay 0, which means a window without bounds, so the status alone opens it.
    model().setActivityTimeInfo({{.activityId = Ids::MONTH_SIGN, .status = true}});
    EXPECT_TRUE(model().checkSignDiskState());
}

TEST_F(ActivityDayTest, TheOnlineCountMovesOnBySecondsAndLightsEachStepInTurn) {
    // The first step falls at 60 seconds, so one is left to wait.
    model().setOnlineInfo({.onlineTimeLen = 59});
    EXPECT_EQ(model().getOnlineNextTime(), 1);
    EXPECT_FALSE(hud["Online"]);
    int ticks = 0;
    model().addEventListener(ActivityModel::EVENT_UPDATE_ONLINE_AWARD, model().lifetime(), [&] { ++ticks; });
    // Long enough for one whole-second tick and too short for two.
    advance(1.25);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(model().getOnlineInfo()->onlineTimeLen, 60);
    EXPECT_EQ(model().getOnlineInfo()->types.at(1), GotType::CAN_GET);
    EXPECT_EQ(model().getOnlineNextTime(), 0);
    EXPECT_TRUE(hud["Online"]);

    model().setOnlineInfo({.onlineTimeLen = 130, .gotTypes = {1}});
    EXPECT_EQ(model().getOnlineNextTime(), 0);
    // With steps 1 and 2 claimed the third is next, and 130 + 170 puts it at 300 seconds.
    model().setOnlineInfo({.onlineTimeLen = 130, .gotTypes = {1, 2}});
    EXPECT_EQ(model().getOnlineNextTime(), 170);
    EXPECT_FALSE(hud["Online"]);
    EXPECT_FALSE(model().checkOnlineAllGot());
    model().setOnlineInfo({.onlineTimeLen = 9999, .gotTypes = {1, 2, 3, 4, 5}});
    // Zero also stands for a step ready to claim, as above; checkOnlineAllGot tells the two cases
    // apart.
    EXPECT_EQ(model().getOnlineNextTime(), 0);
    EXPECT_TRUE(model().checkOnlineAllGot());
    EXPECT_FALSE(hud["Online"]);
}

TEST_F(ActivityDayTest, ARechargeAsksForTheCouponsAndTheCrazyBoxWhoseRedPointsFollow) {
    ctrls().get<RoleCtrl>().getRoleInfo(roleId);
    ASSERT_TRUE(pumpUntil([&] { return ctrls().get<RoleCtrl>().getModel().hasRoleInfo(); }));
    // The explicit type matters: a bare 100 would be passed as an int.
    toRole([](GameClient& client) { client.push(M_Role::onChargeNumUpdate, int64_t{100}); });
    const CrazyBoxModel& crazy = ctrls().get<CrazyBoxCtrl>().getModel();
    ASSERT_TRUE(pumpUntil([&] { return model().getCouponInfo() && crazy.getInfo(); }));
    EXPECT_TRUE(hud["Coupon"]);
    EXPECT_TRUE(hud["Crazy"]);
    // Two chances of cycle 1 earned, 100000 counted: the third comes at 200000.
    EXPECT_EQ(crazy.getInfo()->needRecharge, 100000);
    EXPECT_EQ(crazy.getConf().size(), 12U);
    EXPECT_EQ(model().getCouponCards().size(), 12U);
}

TEST_F(ActivityDayTest, CouponAndCrazyBoxStatesComeFromTheirAnswers) {
    // Positions count from 1, so pos 3 lands at index 2, and a slot without a card reads type 0.
    // Position 40 lies beyond the twelve slots. With no draws left, only the award in state 1 can
    // light the red point.
    model().setCouponInfo({.cards = {{.pos = 3, .type = 2}, {.pos = 40, .type = 1}},
                           .awardStates = {{.index = 5, .state = 1}},
                           .leftTimes = 0});
    EXPECT_EQ(model().getCouponCards()[2].type, 2);
    EXPECT_EQ(model().getCouponCards()[0].type, 0);
    EXPECT_TRUE(hud["Coupon"]);  // a prize to claim
    model().setCouponInfo({.awardStates = {{.index = 5, .state = 2}}});
    EXPECT_FALSE(hud["Coupon"]);

    CrazyBoxModel& crazy = ctrls().get<CrazyBoxCtrl>().getModel();
    // Positions and box infos pair up by index: 4 holds 15 and 9 holds 20. Two opened boxes plus
    // ten chances left make the twelve.
    crazy.setInfo({.cycle = 2, .positionIds = {4, 9}, .boxInfos = {15, 20}, .leftTimes = 10, .chargeNum = 0});
    EXPECT_EQ(crazy.getInfo()->needRecharge, 0);  // all twelve chances of the cycle are earned
    EXPECT_EQ(crazy.getOpenBox().at(9), 20);
    // Cycle 2 starts after the twelve entries of cycle 1.
    EXPECT_EQ(crazy.getConf().front().id, 13);
    // No box opened and no chance left means that none is earned yet; the first comes at 10000 +
    // 30000 = 40000.
    crazy.setInfo({.cycle = 1, .leftTimes = 0, .chargeNum = 10000});
    EXPECT_EQ(crazy.getInfo()->needRecharge, 30000);
    EXPECT_FALSE(hud["Crazy"]);
}

}  // namespace
}  // namespace ondavel::test
