// The recharge wheel's and the treasure bowl's state, as the login asks for it and a recharge pushes it, with their
// red points.
#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/ctrls/activity_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/messages/m_activity.h"
#include "devserver/game_client.h"
#include "proto/activity.pb.h"
#include "support/app/server_fixture.h"

namespace ondavel::test {
namespace {

using ::testing::ElementsAre;

// Keeps the last status of each red point and also how often it was told, so that a test can
// notice a repeated or missing push that the status alone would hide.
class RollAndBowlTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        ctrls().get<RoleCtrl>().getModel().addEventListener(RoleModel::EVENT_PUSH_RED_POINT, _listening,
                                                            [this](const RedPointInfo& point) {
                                                                hud[point.name] = point.status;
                                                                ++pushed[point.name];
                                                            });
    }

    ActivityCtrl& ctrl() { return ctrls().get<ActivityCtrl>(); }
    ActivityModel& model() { return ctrl().getModel(); }

    std::map<std::string, bool> hud;
    std::map<std::string, int> pushed;
    // Declared last and so destroyed first, before the maps that the SetUp listener writes to.
    Lifetime _listening;
};

TEST_F(RollAndBowlTest, TheWheelsRollsComeByAnswerAndByPushAndLightChongzhiWhileSomeAreLeft) {
    // Before the first answer there is no record, and both questions must cope with that: no
    // rolls, and a count of 0.
    EXPECT_FALSE(model().hasRollTimes());
    EXPECT_EQ(model().getRollTimes(), 0);
    std::vector<RollInfo> heard;
    model().addEventListener(ActivityModel::EVENT_GET_ROLL_INFO, _listening,
                             [&](const RollInfo& info) { heard.push_back(info); });

    ctrl().getRollInfo();
    ASSERT_TRUE(pumpUntil([&] { return model().getRollInfo() != nullptr; }));
    EXPECT_EQ(model().getRollTimes(), 1);
    EXPECT_EQ(model().getRollInfo()->needCharge, 40000);
    EXPECT_TRUE(model().getRollInfo()->getIds.empty());
    EXPECT_TRUE(hud["Chongzhi"]);

    // A recharge's push replaces the whole record: the last roll was used on two sectors.
    activity::RollInfo pushedRolls;
    pushedRolls.set_roll_num(0);
    pushedRolls.set_need_charge(60000);
    pushedRolls.add_get_ids(7);
    pushedRolls.add_get_ids(2);
    // The push needs no request from the client; the round trip after it makes sure that it has
    // been handled before the checks.
    toRole([&](GameClient& client) { client.push(M_Activity::onRollInfoUpdate, pushedRolls); });
    roundTrip();
    // The sectors keep the order in which the server sent them and are not sorted.
    EXPECT_THAT(model().getRollInfo()->getIds, ElementsAre(7, 2));
    EXPECT_FALSE(model().hasRollTimes());
    EXPECT_FALSE(hud["Chongzhi"]);
    // One event for the answer and one for the push: both ways end in the same notice.
    ASSERT_EQ(heard.size(), 2U);
    EXPECT_EQ(heard[1].needCharge, 60000);
    // Told once per record, first on and then off.
    EXPECT_EQ(pushed["Chongzhi"], 2);
}

TEST_F(RollAndBowlTest, TheBowlLightsTreasureWhileDrawsAreLeft) {
    EXPECT_FALSE(model().checkBowlStatus());
    int heard = 0;
    model().addEventListener(ActivityModel::EVENT_GET_BOWL_INFO, _listening, [&](const BowlInfo& info) {
        ++heard;
        // The model already holds the new record when its listeners are told, so they may read
        // either one.
        EXPECT_EQ(info.leftTimes, model().getBowlInfo()->leftTimes);
    });
    ctrl().getBowlInfo();
    ASSERT_TRUE(pumpUntil([&] { return model().getBowlInfo() != nullptr; }));
    // The reads through this reference all come before setBowlInfo puts another record in place.
    const BowlInfo& bowl = *model().getBowlInfo();
    EXPECT_EQ(bowl.joinTimes, 0);
    EXPECT_EQ(bowl.leftTimes, 1);
    EXPECT_EQ(bowl.leftGold, 2000000);
    // The welcome draw counts as the first target's; the second is the next to reach.
    EXPECT_EQ(bowl.needCharge, 100000);
    EXPECT_TRUE(hud["Treasure"]);

    // Ten draws made and none left: the light follows leftTimes, not joinTimes. Setting the record
    // directly also tells the listeners, which makes the second event counted below.
    model().setBowlInfo({.joinTimes = 10, .leftTimes = 0, .leftGold = 0, .needCharge = 0});
    EXPECT_FALSE(hud["Treasure"]);
    EXPECT_EQ(heard, 2);
}

TEST_F(RollAndBowlTest, AListenerMayDropTheControllerWhileTheWheelsPushIsHandled) {
    // Drops the controller from inside its own model's event, while the push that caused it is
    // still being handled. What follows the event, such as the red point, must still be carried
    // out.
    ctrl().getModel().addEventListener(ActivityModel::EVENT_GET_ROLL_INFO, _listening, [](const RollInfo&) {
        ctrls().get<ActivityCtrl>().reset();
        ctrls().clear<ActivityCtrl>();
    });
    activity::RollInfo rolls;
    rolls.set_roll_num(3);
    toRole([&](GameClient& client) {
        // Both pushes leave together, so the second is already on its way when the first one drops
        // the controller.
        client.push(M_Activity::onRollInfoUpdate, rolls);
        client.push(M_Activity::onRollInfoUpdate, rolls);
    });
    roundTrip();
    // The dropped controller finished the first push and heard no second.
    EXPECT_FALSE(ctrls().has<ActivityCtrl>());
    // The three rolls of the first push were still reported after the drop; a second count would
    // mean that the later push had been handled as well.
    EXPECT_EQ(pushed["Chongzhi"], 1);
}

}  // namespace
}  // namespace ondavel::test
