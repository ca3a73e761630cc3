/*
 * Tests RoleCtrl and its RoleModel against the dev server: requests whose replies fill the model,
 * pushes that change balances, cannons and recharge totals, and award windows opened by replies.
 * Tests write the server's state through serverRole(), send pushes with push(), and let the
 * messages through with roundTrip() or pumpUntil(). After record() the model's events are written
 * as short strings into heard, so one comparison checks both what was told and in which order.
 * Rewards are shown from the reply, while the wallet changes by the pushes alone.
 */
#include "app/ctrls/role_ctrl.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/ctrls/seven_day_ctrl.h"
#include "app/messages/m_red_point.h"
#include "app/messages/m_role.h"
#include "app/views/back_gift/back_gift_view_name.h"
#include "app/views/component/award_view_name.h"
#include "app/views/component/awards_view_name.h"
#include "app/views/replace_package/replace_award_view_name.h"
#include "app/views/shop/gun_time_out_view_name.h"
#include "config/return_award_config.h"
#include "devserver/game_client.h"
#include "devserver/role_record.h"
#include "devserver/roles.h"
#include "proto/role.pb.h"
#include "proto/seven_day.pb.h"
#include "support/app/server_fixture.h"
#include "support/logged_errors.h"

namespace ondavel::test {
namespace {

using ::testing::ElementsAre;

class RoleCtrlTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        standIn(AWARD_VIEW);
        standIn(AWARDS_VIEW);
        standIn(BACK_GIFT);
        standIn(GUN_TIME_OUT);
        standIn(REPLACE_AWARD_VIEW);
        model().setRoleId(roleId);
        ctrl().getRoleInfo(roleId);
        ASSERT_TRUE(pumpUntil([&] { return model().hasRoleInfo(); }));
    }

    RoleCtrl& ctrl() { return ctrls().get<RoleCtrl>(); }
    RoleModel& model() { return ctrl().getModel(); }

    // Writes down the model's balance and cannon events, in order.
    void record() {
        // The reference names the model itself, so the callbacks stay valid after this method
        // returns. They end with _listening.
        auto& m = model();
        m.addEventListener(RoleModel::EVENT_UPDATE_GOLD, _listening,
                           [&] { heard.push_back("gold " + std::to_string(m.getGold())); });
        m.addEventListener(RoleModel::EVENT_UPDATE_TREASURE, _listening,
                           [&] { heard.push_back("cards " + std::to_string(m.getTreasure())); });
        // One event tells both the start and the end of the energy mode; the flag in the role's
        // information says which it was.
        m.addEventListener(RoleModel::EVENT_GET_GOLD_GUN, _listening,
                           [&] { heard.push_back(m.getRoleInfo().isEnergy ? "energy on" : "energy off"); });
        m.addEventListener(RoleModel::EVENT_ACTIVITY_GUN_END, _listening,
                           [&](int gun) { heard.push_back("ended " + std::to_string(gun)); });
        m.addEventListener(RoleModel::EVENT_GET_ACTIVITY_GUN, _listening, [&] { heard.push_back("timed gun"); });
        m.addEventListener(RoleModel::EVENT_ADD_SUPER_VIP_ICON, _listening, [&] { heard.push_back("super vip"); });
        m.addEventListener(RoleModel::EVENT_PUSH_RED_POINT, _listening, [&](const RedPointInfo& point) {
            heard.push_back("red " + point.name + (point.status ? " on" : " off"));
        });
    }

    // Body is deduced from the message and from the value alike, so the two must agree exactly.
    // That is why callers write int64_t{777}: a plain 777 is an int and would not compile.
    template <class Body>
    void push(Push<Body> message, const Body& body) {
        toRole([&](GameClient& client) { client.push(message, body); });
    }
    // The message's id with no body at all.
    template <class Body>
    void pushEmpty(Push<Body> message) {
        // Wrapping the id as a message without a body gets past that check, and the client
        // receives a known id with nothing to read.
        toRole([&](GameClient& client) { client.push(Push<NoBody>{message.id}); });
    }

    std::vector<std::string> heard;

private:
    Lifetime _listening;
};

TEST_F(RoleCtrlTest, TakesTheRoleAndItsStatusesFromTheServer) {
    EXPECT_EQ(model().getGold(), Roles::startGold);
    EXPECT_EQ(model().getTreasure(), Roles::startTreasure);
    EXPECT_THAT(model().getGuns(), ElementsAre(Roles::basicGun));
    EXPECT_EQ(model().getRoleInfo().nickname, "Marlin");
    EXPECT_FALSE(model().isBindPhone());

    serverRole().returnStatus = 3;
    ctrl().getReturnStatus();
    ctrl().getChangeBagStatus();
    ctrl().getFundJoinsStatus();
    roundTrip();
    EXPECT_EQ(model().getReturnStatus(), 3);
    EXPECT_TRUE(model().isChangeBag());
    // The status is optional, so comparing it with false also proves that an answer came; an empty
    // one would not be equal.
    EXPECT_EQ(model().getFundJoinStatus(), false);
}

TEST_F(RoleCtrlTest, BalancesChangeByTheirPushesAndAPushWithoutABodyChangesNone) {
    record();
    push(M_Role::onGoldUpdate, int64_t{777});
    pushEmpty(M_Role::onGoldUpdate);
    push(M_Role::onTreasureUpdate, int32_t{12});
    pushEmpty(M_Role::onTreasureUpdate);
    roundTrip();
    // The two empty pushes leave no entry at all, so a missing body is not taken for a balance of
    // zero.
    EXPECT_THAT(heard, ElementsAre("gold 777", "cards 12"));
    EXPECT_EQ(model().getGold(), 777);
}

TEST_F(RoleCtrlTest, HeldBalancePushesReplayInArrivalOrderGoldFirstAndTheFirstReleaseEndsEveryHold) {
    record();
    ctrl().freezeEvents();
    ctrl().freezeEvents();  // a second holder changes nothing
    // Gold and cards are sent interleaved as 1, 5, 2. The release replays all the gold first and
    // then the cards, each kind in its own order.
    push(M_Role::onGoldUpdate, int64_t{1});
    push(M_Role::onTreasureUpdate, int32_t{5});
    push(M_Role::onGoldUpdate, int64_t{2});
    roundTrip();
    EXPECT_TRUE(heard.empty());

    ctrl().unfreezeEvents();
    EXPECT_THAT(heard, ElementsAre("gold 1", "gold 2", "cards 5"));
    // Two freezes were ended by one release, so this push is heard at once. Anyone who holds
    // events must therefore expect another's release to end the hold early.
    push(M_Role::onGoldUpdate, int64_t{3});
    roundTrip();
    EXPECT_EQ(heard.back(), "gold 3");
    ctrl().unfreezeEvents();  // nothing held: nothing happens
    // Three replayed entries and the direct one make four; the extra release repeats none of them.
    EXPECT_EQ(heard.size(), 4U);
}

TEST_F(RoleCtrlTest, ARedPointPushLightsItsIcon) {
    record();
    role::RedPoint point;
    point.set_data("Mail");
    push(M_RedPoint::onActive, point);
    push(M_RedPoint::onActive, role::RedPoint());  // names no icon: nothing to light
    roundTrip();
    EXPECT_THAT(heard, ElementsAre("red Mail on"));
}

TEST_F(RoleCtrlTest, TimedCannonsComeAndGoByTheirPushes) {
    record();
    role::EndGun gun;
    // Two pushes for the same cannon keep one entry and move its end from 1000 to 2000. The cannon
    // is owned once, beside the basic one.
    gun.set_gun_id(7);
    gun.set_end_sec(1000);
    push(M_Role::onGetActivityGun, gun);
    gun.set_end_sec(2000);
    push(M_Role::onGetActivityGun, gun);
    push(M_Role::onGetGoldGun, NoBody{});
    roundTrip();
    ASSERT_EQ(model().getEndGuns().size(), 1U);
    EXPECT_EQ(model().getEndGuns()[0].endSec, 2000);
    EXPECT_THAT(model().getGuns(), ElementsAre(1, 7));

    // The golden cannon's end ends its energy mode first; then the basic cannon goes on at the current multiplier
    // (capped) and the expiry popup opens.
    serverRole().gun = 7;
    // A multiplier above the cap shows the capping: the server is expected to receive 5000 and not
    // 6000.
    model().setGunLevel(6000);
    push(M_Role::onActivityGunEnd, int32_t{7});
    roundTrip();
    roundTrip();  // the cannon change goes out as the push is handled
    EXPECT_EQ(serverRole().gun, 1);
    EXPECT_EQ(serverRole().gunLevel, 5000);
    // Both timed pushes are told, although the second only moves the end. "energy off" must stand
    // before "ended 7".
    EXPECT_THAT(heard, ElementsAre("timed gun", "timed gun", "energy on", "energy off", "ended 7"));
    EXPECT_TRUE(model().getEndGuns().empty());
    EXPECT_THAT(model().getGuns(), ElementsAre(1));
    ASSERT_NE(opened(GUN_TIME_OUT), nullptr);
    EXPECT_EQ(opened(GUN_TIME_OUT)->gunId, 7);

    // A cannon that was not timed still leaves the owned list.
    model().addGun(4);
    heard.clear();
    push(M_Role::onActivityGunEnd, int32_t{4});
    roundTrip();
    // The energy mode is already over, so this end brings no second "energy off".
    EXPECT_THAT(heard, ElementsAre("ended 4"));
    EXPECT_THAT(model().getGuns(), ElementsAre(1));
}

TEST_F(RoleCtrlTest, TheSuperVipIconIsToldAtEveryRechargePushFromTheThreshold) {
    record();
    // 9999 is still below the threshold and tells nothing. The next two are above it and each
    // tells the icon again, not just the one that crosses it.
    push(M_Role::onChargeNumUpdate, int64_t{9999});
    push(M_Role::onChargeNumUpdate, int64_t{10001});
    push(M_Role::onChargeNumUpdate, int64_t{20000});
    roundTrip();
    EXPECT_THAT(heard, ElementsAre("super vip", "super vip"));
    EXPECT_EQ(model().getChargeNum(), 20000);
}

TEST_F(RoleCtrlTest, RechargePushesCountTowardTheSevenDayRechargeAwardOfTheDay) {
    SevenDayModel& sevenDay = ctrls().get<SevenDayCtrl>().getModel();
    ctrls().get<SevenDayCtrl>().getInfo();
    ASSERT_TRUE(pumpUntil([&] { return sevenDay.getCurDay() == 1; }));
    // The message carries the award's state as a plain number, so it is cast to the model's enum.
    // The day is looked up anew at each call, so the value is the current one.
    const auto chargeAward = [&] {
        return static_cast<SevenDayModel::ChargeAwardState>(sevenDay.getDayInfo(1)->charge_award());
    };
    // The push carries the recharge total, and the day's sum grows by its rise: from nothing to 4,
    // then from 4 to 10 by 6.
    push(M_Role::onChargeNumUpdate, int64_t{4});
    roundTrip();
    EXPECT_EQ(sevenDay.getDayInfo(1)->charge_money(), 4);
    EXPECT_EQ(chargeAward(), SevenDayModel::ChargeAwardState::CAN_NOT);
    // Day 1 asks for 10: the rise of 6 reaches it.
    push(M_Role::onChargeNumUpdate, int64_t{10});
    roundTrip();
    EXPECT_EQ(sevenDay.getDayInfo(1)->charge_money(), 10);
    EXPECT_EQ(chargeAward(), SevenDayModel::ChargeAwardState::GET);
}

TEST_F(RoleCtrlTest, TheNextUnlockLevelFollowsTheRechargeThresholds) {
    // Each pair is a recharge total and the level it unlocks next. A threshold counts as reached
    // at its exact value, so 19 still gives 200 while 20 gives 300, and 1000 gives 0 because no
    // level is left.
    const std::vector<std::pair<int64_t, int>> cases = {{0, 200},    {19, 200},   {20, 300},   {29, 300}, {50, 800},
                                                        {100, 1000}, {599, 4000}, {999, 5000}, {1000, 0}};
    for (auto [charge, level] : cases) {
        model().setChargeNum(charge);
        EXPECT_EQ(model().getNextLevel(), level) << charge;
    }
}

TEST_F(RoleCtrlTest, AGiftCodeOwnsEveryCannonItGivesAndShowsAllItsAwards) {
    bool told = false;
    model().addEventListener(RoleModel::EVENT_USE_GIFT_CODE_SUCCESS, model().lifetime(), [&] { told = true; });
    ctrl().useMiscCode("CANNONS");
    ASSERT_TRUE(pumpUntil([&] { return told; }));
    // Cannon 1 is the basic one from the start; 2 and 4 both come from the code, so every cannon
    // in the reply is added, not only the first.
    EXPECT_THAT(model().getGuns(), ElementsAre(1, 2, 4));
    const AwardsViewParams* grid = opened(AWARDS_VIEW);
    ASSERT_NE(grid, nullptr);
    std::vector<std::string> lines;
    for (const AwardItem& award : grid->awards) lines.push_back(award.icon + " " + award.name);
    EXPECT_THAT(lines, ElementsAre("gun_04 青蛇之牙", "gun_06 火焰风暴", "gold 10000金币"));
    // The gold reaches the wallet by its push alone.
    roundTrip();
    EXPECT_EQ(model().getGold(), Roles::startGold + 10000);
}

TEST_F(RoleCtrlTest, SettingsThatNeverArrivedAreNotSavedOverTheServersCopy) {
    // The server's copy is changed behind the client's back. The model has not fetched it yet, so
    // a save now would wipe out "theirs".
    serverRole().setting = R"({"theirs":1})";
    ctrl().setGuideState();
    roundTrip();
    EXPECT_EQ(serverRole().setting, R"({"theirs":1})");

    // Once fetched, the object goes back whole, and only the first call saves.
    model().getSetting() = RoleSetting();
    // The fetch fills a fresh setting object, with nothing left over from the call above.
    ctrl().getSetting();
    ASSERT_TRUE(pumpUntil([&] { return model().hasSetting(); }));
    ctrl().setGuideState();
    roundTrip();
    // The foreign key survives the save because the whole fetched object is sent back with the new
    // flag added.
    EXPECT_EQ(serverRole().setting, R"({"doGuide":true,"theirs":1})");
    // Emptying the server's copy makes a further save visible: a second one would replace "{}".
    serverRole().setting = "{}";
    ctrl().setGuideState();
    roundTrip();
    EXPECT_EQ(serverRole().setting, "{}");
}

TEST_F(RoleCtrlTest, SettingsThatAreNotOneObjectAreKeptOffTheModel) {
    // This is valid JSON but an array, so it parses and must still be turned down. The model then
    // counts as having no settings, and the flag reads as false.
    serverRole().setting = "[1,2]";
    ctrl().getSetting();
    roundTrip();
    EXPECT_FALSE(model().hasSetting());
    EXPECT_FALSE(model().getSetting().doGuide());
}

TEST_F(RoleCtrlTest, TheReturningPlayerGiftShowsItsRowAndTheWalletFollowsThePushesAlone) {
    serverRole().returnStatus = 7;
    viewMgr().show(BACK_GIFT, {});
    const ReturnAwardConfig* row = _C<ReturnAwardConfig>().find(7);
    ASSERT_NE(row, nullptr);
    // The caller passes the row's awards for display; what the role gets is decided by the server
    // from its own return status.
    ctrl().getReturnAward(row->award);
    ASSERT_TRUE(pumpUntil([&] { return opened(AWARDS_VIEW) != nullptr; }));
    // A granted claim closes the gift window as the award window opens.
    EXPECT_EQ(opened(BACK_GIFT), nullptr);
    std::vector<std::string> names;
    for (const AwardItem& award : opened(AWARDS_VIEW)->awards) names.push_back(award.name);
    EXPECT_THAT(names, ElementsAre("Crit(5 天)", "Beku(5 天)", "20000金币"));
    EXPECT_EQ(opened(AWARDS_VIEW)->awards[0].icon, "gun_10");

    roundTrip();
    EXPECT_EQ(model().getGold(), Roles::startGold + 20000);
    // Cannons 8 and 9 join the basic one. Both are lent for some days, so each has an entry among
    // the timed cannons too.
    EXPECT_THAT(model().getGuns(), ElementsAre(1, 8, 9));
    ASSERT_EQ(model().getEndGuns().size(), 2U);
}

TEST_F(RoleCtrlTest, ARefusedGiftClaimLeavesTheWindowOpenForAnotherTry) {
    // Status 0 makes the server refuse the claim, even though the client names a valid row.
    serverRole().returnStatus = 0;
    viewMgr().show(BACK_GIFT, {});
    ctrl().getReturnAward(_C<ReturnAwardConfig>().find(1)->award);
    roundTrip();
    EXPECT_NE(opened(BACK_GIFT), nullptr);
    EXPECT_EQ(opened(AWARDS_VIEW), nullptr);
}

TEST_F(RoleCtrlTest, ThePackageChangeRewardIsShownAndNotOfferedAgain) {
    ctrl().getChangeBagStatus();
    roundTrip();
    ASSERT_TRUE(model().isChangeBag());
    viewMgr().show(REPLACE_AWARD_VIEW, {});
    ctrl().getChangeBagAward();
    ASSERT_TRUE(pumpUntil([&] { return opened(AWARD_VIEW) != nullptr; }));
    EXPECT_EQ(opened(REPLACE_AWARD_VIEW), nullptr);
    // The offer is withdrawn on the model by the claim itself, with no new status request.
    EXPECT_FALSE(model().isChangeBag());
}

TEST_F(RoleCtrlTest, AListenerMayResetEveryControllerWhileAPushIsHandled) {
    int heardGold = 0;
    model().addEventListener(RoleModel::EVENT_UPDATE_GOLD, model().lifetime(), [&] {
        // The count comes before the reset, because the reset ends the model under whose lifetime
        // this listener is registered.
        ++heardGold;
        ctrls().reset();
    });
    push(M_Role::onGoldUpdate, int64_t{1});
    push(M_Role::onGoldUpdate, int64_t{2});
    roundTrip();
    // The second push arrives when the controllers are gone, so no one hears it and the count
    // stays at 1.
    EXPECT_EQ(heardGold, 1);
    EXPECT_FALSE(ctrls().has<RoleCtrl>());
}

}  // namespace
}  // namespace ondavel::test
