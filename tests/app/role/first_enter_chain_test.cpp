#include "app/models/role/first_enter_chain.h"

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/ctrls/login_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/messages/m_role.h"
#include "app/utils/local_time.h"
#include "app/views/activity/activity_view_name.h"
#include "app/views/back_gift/back_gift_view_name.h"
#include "app/views/disk/disk_view_name.h"
#include "devserver/game_client.h"
#include "devserver/role_record.h"
#include "devserver/roles.h"
#include "engine/io/preferences.h"
#include "support/app/server_fixture.h"

namespace ondavel::test {
namespace {

using ::testing::ElementsAre;

constexpr int64_t DAY = 86400;

class FirstEnterChainTest : public ServerTest {
protected:
    // The chain starts only once the role's information has arrived, so the balances the tests
    // compare are the server's.
    void SetUp() override {
        ServerTest::SetUp();
        standIn(DISK_VIEW);
        standIn(ACTIVITY_VIEW);
        standIn(BACK_GIFT);
        model().setRoleId(roleId);
        ctrls().get<RoleCtrl>().getRoleInfo(roleId);
        ASSERT_TRUE(pumpUntil([&] { return model().hasRoleInfo(); }));
    }

    RoleModel& model() { return ctrls().get<RoleCtrl>().getModel(); }
    // The server's day, as it counts the login wheel's rolls.
    int64_t today() const { return static_cast<int64_t>(epochNow()) / DAY; }
    // The activity centre was last shown to role `id` at `epoch`.
    static void shownAt(int32_t id, double epoch) {
        // Only this role's entry is replaced, so calls for several roles add up in the one stored
        // object. A preference never written reads as an empty object.
        nlohmann::json shown = nlohmann::json::parse(preferences().getString(FirstEnterChain::ACTIVITY_INFO_KEY, "{}"));
        shown["roleId_" + std::to_string(id)] = {{"time", epoch}};
        preferences().setString(FirstEnterChain::ACTIVITY_INFO_KEY, shown.dump());
    }
    static nlohmann::json shownInfo() {
        return nlohmann::json::parse(preferences().getString(FirstEnterChain::ACTIVITY_INFO_KEY, "{}"));
    }
    // Ends the wheel's spin as the wheel does: the pushes go through, then the chain moves on.
    void spinEnds() {
        // Releasing the pushes comes first, so the balance already holds the prize when
        // firstEnter() opens the next window.
        ctrls().get<RoleCtrl>().unfreezeEvents();
        viewMgr().close(DISK_VIEW);
        model().firstEnter();
    }
    void closeActivityCentre() {
        ASSERT_NE(opened(ACTIVITY_VIEW), nullptr);
        // The handler is copied out before the close, because the view's parameters are reached
        // through opened(), which gives null once the view is gone.
        auto handler = opened(ACTIVITY_VIEW)->closeHandler;
        viewMgr().close(ACTIVITY_VIEW);
        handler();
    }
    // The status is empty until an answer comes, so an answer of false counts as asked too.
    bool fundStatusAsked() { return model().getFundJoinStatus().has_value(); }
};

TEST_F(FirstEnterChainTest, GreetsWithTheWheelTheCentreAndTheGiftThenAsksTheTreasureHuntStatus) {
    serverRole().returnStatus = 3;
    // The status has to be on the model before the chain reaches the gift, since it picks the row
    // shown there.
    ctrls().get<RoleCtrl>().getReturnStatus();
    roundTrip();

    model().firstEnter();
    ASSERT_TRUE(pumpUntil([&] { return opened(DISK_VIEW) != nullptr; }));
    // The sum of gold and cards is compared, so the check holds whichever of the two the wheel
    // gives.
    const int64_t before = model().getGold() + model().getTreasure();
    roundTrip();
    // The prize is credited already, but its push waits for the end of the spin.
    EXPECT_EQ(model().getGold() + model().getTreasure(), before);
    EXPECT_EQ(opened(ACTIVITY_VIEW), nullptr);

    spinEnds();
    EXPECT_GT(model().getGold() + model().getTreasure(), before);
    ASSERT_NE(opened(ACTIVITY_VIEW), nullptr);
    EXPECT_EQ(opened(BACK_GIFT), nullptr);

    closeActivityCentre();
    ASSERT_NE(opened(BACK_GIFT), nullptr);
    const ReturnAwardConfig& gift = opened(BACK_GIFT)->config;
    ASSERT_EQ(gift.award.size(), 2U);
    EXPECT_EQ(gift.award[0].name, "Crit(2 天)");
    EXPECT_EQ(gift.award[1].amount, 8000);
    // Opening the gift ends this entry: even after a full round trip nothing has been asked about
    // the treasure hunt.
    roundTrip();
    EXPECT_FALSE(fundStatusAsked());

    // Every later entry of the login, a room change say, only asks the treasure-hunt status.
    viewMgr().close(BACK_GIFT);
    model().firstEnter();
    ASSERT_TRUE(pumpUntil([&] { return fundStatusAsked(); }));
    EXPECT_EQ(opened(DISK_VIEW), nullptr);
    EXPECT_EQ(opened(ACTIVITY_VIEW), nullptr);
    EXPECT_EQ(opened(BACK_GIFT), nullptr);
}

TEST_F(FirstEnterChainTest, ARefusedRollGoesOnToTheCentreWithoutATip) {
    // A roll already counted for today makes the server refuse another, so the wheel never opens.
    serverRole().diskDay = today();
    model().firstEnter();
    ASSERT_TRUE(pumpUntil([&] { return opened(ACTIVITY_VIEW) != nullptr; }));
    EXPECT_EQ(opened(DISK_VIEW), nullptr);
    // The pushes held for the roll are let go.
    toRole([](GameClient& client) { client.push(M_Role::onGoldUpdate, int64_t{42}); });
    roundTrip();
    EXPECT_EQ(model().getGold(), 42);
}

TEST_F(FirstEnterChainTest, TheCentreShowsOnceADayByTheDayOfTheMonthAlone) {
    serverRole().diskDay = today();
    const double now = epochNow();
    const LocalTime local = localNow();
    ASSERT_EQ(local.day, 1);  // the manual clock starts on the 1st of a month
    // A month ago on the 1st: the same day of the month, so not again today.
    shownAt(roleId, now - 31 * DAY);
    // Another role's entry from a different day of the month must not make the centre open for
    // this role.
    shownAt(roleId + 1, now - 5 * DAY);
    model().firstEnter();
    roundTrip();
    EXPECT_EQ(opened(ACTIVITY_VIEW), nullptr);
    ASSERT_TRUE(pumpUntil([&] { return fundStatusAsked(); }));
    // A centre that is not shown leaves the stored time as it was.
    EXPECT_DOUBLE_EQ(shownInfo()["roleId_" + std::to_string(roleId)]["time"].get<double>(), now - 31 * DAY);
}

TEST_F(FirstEnterChainTest, TheCentreShownOnAnotherDayShowsAgainAndEachRoleKeepsItsOwnDay) {
    serverRole().diskDay = today();
    const double yesterday = epochNow() - DAY;
    shownAt(roleId, yesterday);
    shownAt(roleId + 1, yesterday);
    model().firstEnter();
    ASSERT_TRUE(pumpUntil([&] { return opened(ACTIVITY_VIEW) != nullptr; }));
    const nlohmann::json shown = shownInfo();
    // Showing the centre stamps the role's own entry with a new time and writes the other role's
    // entry back unchanged.
    EXPECT_GT(shown["roleId_" + std::to_string(roleId)]["time"].get<double>(), yesterday);
    EXPECT_DOUBLE_EQ(shown["roleId_" + std::to_string(roleId + 1)]["time"].get<double>(), yesterday);
}

TEST_F(FirstEnterChainTest, SwitchedOffStepsAreSkippedInTheSameCallWithoutTouchingThePreference) {
    FuncStatus switches;
    // In these switches true means that the step is off.
    switches.set("disk", true);
    switches.set("activity", true);
    switches.set("back", true);
    ctrls().get<LoginCtrl>().getModel().setFuncStatus(switches);
    // This text is not JSON, so parsing it would throw, and storing a new time would replace it;
    // finding it intact at the end rules out both.
    preferences().setString(FirstEnterChain::ACTIVITY_INFO_KEY, "not read");
    serverRole().returnStatus = 2;
    ctrls().get<RoleCtrl>().getReturnStatus();
    roundTrip();

    model().firstEnter();
    ASSERT_TRUE(pumpUntil([&] { return fundStatusAsked(); }));
    EXPECT_EQ(serverRole().diskDay, -1);  // no roll asked for
    EXPECT_EQ(opened(ACTIVITY_VIEW), nullptr);
    EXPECT_EQ(opened(BACK_GIFT), nullptr);
    EXPECT_EQ(preferences().getString(FirstEnterChain::ACTIVITY_INFO_KEY), "not read");
}

TEST_F(FirstEnterChainTest, ACentreClosedOtherwiseLeavesTheChainToTheNextEntry) {
    serverRole().diskDay = today();
    serverRole().returnStatus = 1;
    ctrls().get<RoleCtrl>().getReturnStatus();
    model().firstEnter();
    ASSERT_TRUE(pumpUntil([&] { return opened(ACTIVITY_VIEW) != nullptr; }));
    viewMgr().close(ACTIVITY_VIEW);  // a page led elsewhere: no handler runs
    roundTrip();
    EXPECT_EQ(opened(BACK_GIFT), nullptr);
    model().firstEnter();
    // No pumping is needed here: the status is already on the model, so the gift opens within the
    // call.
    EXPECT_NE(opened(BACK_GIFT), nullptr);
}

TEST_F(FirstEnterChainTest, ALoginThatEndsWhileTheRollIsAskedForHearsNothingOfIt) {
    serverRole().diskDay = today();  // the roll is refused, which would go on to the centre
    model().firstEnter();
    // Resetting the controllers ends the model and its chain while the request is under way. The
    // refusal that then arrives must not open a window.
    ctrls().reset();
    roundTrip();
    EXPECT_EQ(opened(ACTIVITY_VIEW), nullptr);
}

TEST_F(FirstEnterChainTest, NoGiftWithoutAReturnStatusOrARowForIt) {
    serverRole().diskDay = today();
    // Status 0 stands for no return at all, and 12 has no row in the award table; both skip the
    // gift.
    for (int status : {0, 12}) {
        // With the wheel and the centre marked done, the chain starts at the gift.
        model().getState() = RoleState{.disk = true, .activity = true};
        model().setReturnStatus(status);
        // The server answers false, so true serves as a mark: when it turns false, this round's
        // own request was answered, not the one before.
        model().setFundJoinStatus(true);
        model().firstEnter();
        EXPECT_EQ(opened(BACK_GIFT), nullptr) << status;
        ASSERT_TRUE(pumpUntil([&] { return model().getFundJoinStatus() == false; })) << status;
    }
}

}  // namespace
}  // namespace ondavel::test
