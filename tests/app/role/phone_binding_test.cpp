#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/ctrls/activity_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/messages/m_role.h"
#include "app/platform/stand_in_host.h"
#include "devserver/game_client.h"
#include "engine/core/platform.h"
#include "engine/engine.h"
#include "support/app/server_fixture.h"

namespace ondavel::test {
namespace {

using ::testing::ElementsAre;

class PhoneBindingTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        ctrls().get<RoleCtrl>().getRoleInfo(roleId);
        ASSERT_TRUE(pumpUntil([&] { return model().hasRoleInfo(); }));
        auto host = std::make_unique<StandInHost>();
        // The engine takes ownership of the host, so only a plain pointer is kept for looking at
        // its calls. It must not be used after TearDown() has replaced the host.
        stand = host.get();
        fixture.engine().setHost(std::move(host));
        // What the player sees, in order.
        model().addEventListener(RoleModel::EVENT_BIND_PHONE_SUCCESS, _listening, [this] { seen.push_back("bound"); });
        model().addEventListener(RoleModel::EVENT_UPDATE_GOLD, _listening,
                                 [this] { seen.push_back("gold " + std::to_string(model().getGold())); });
        ctrls().get<ActivityCtrl>().getModel().addEventListener(
            ActivityModel::EVENT_UPDATE_RED_POINT, _listening, [this](const ActivityRedPoint& point) {
                // A red point without an activity id leaves no entry in the log.
                if (point.activityId) seen.push_back(point.status ? "bind dot on" : "bind dot off");
            });
    }
    void TearDown() override { fixture.engine().setHost(nullptr); }

    RoleCtrl& ctrl() { return ctrls().get<RoleCtrl>(); }
    RoleModel& model() { return ctrl().getModel(); }
    // The push goes out from the server's side, so the model hears of it only when the test next
    // pumps messages.
    void pushGold(int64_t gold) {
        toRole([&](GameClient& client) { client.push(M_Role::onGoldUpdate, gold); });
    }

    StandInHost* stand = nullptr;
    std::vector<std::string> seen;

private:
    Lifetime _listening;
};

TEST_F(PhoneBindingTest, OnAndroidTheRewardThatCameDuringTheBindingShowsAfterIt) {
    fixture.engine().setPlatform(Platform::android);
    ctrl().checkActiveCode("123456", "13800000000");
    pushGold(5000);  // the binding reward, while the answer is on its way
    ASSERT_TRUE(pumpUntil([&] { return model().isBindPhone(); }));
    EXPECT_EQ(model().getBindPhone(), "13800000000");
    roundTrip();
    // The reward waits until the binding has been told, so "bound" comes before the gold, and the
    // dot goes out last.
    EXPECT_THAT(seen, ElementsAre("bound", "gold 5000", "bind dot off"));
}

TEST_F(PhoneBindingTest, AFailedBindingLetsTheHeldPushesThroughBeforeItsTip) {
    fixture.engine().setPlatform(Platform::android);
    // The server refuses an empty code, which gives the failed binding this test needs.
    ctrl().checkActiveCode("", "13800000000");
    pushGold(7);
    roundTrip();
    EXPECT_FALSE(model().isBindPhone());
    EXPECT_THAT(seen, ElementsAre("gold 7"));
    // The second push shows that the hold is over: it comes through with no further release.
    pushGold(8);
    roundTrip();
    EXPECT_THAT(seen, ElementsAre("gold 7", "gold 8"));
}

TEST_F(PhoneBindingTest, TheCodeIsSentByTheHostOfEachPhoneAndNowhereElse) {
    fixture.engine().setPlatform(Platform::android);
    ctrl().sendActiveCode("13800000000");
    ASSERT_NE(stand->last("getVerificationCode"), nullptr);
    EXPECT_EQ(std::get<std::string>(stand->last("getVerificationCode")->args.at(0)), "13800000000");

    // On iOS both steps go to the host, clickPhone for sending the code and clickCode for checking
    // it.
    fixture.engine().setPlatform(Platform::ios);
    ctrl().sendActiveCode("13900000000");
    ctrl().checkActiveCode("4321", "13900000000");
    ASSERT_NE(stand->last("clickCode"), nullptr);
    EXPECT_EQ(stand->count("clickPhone"), 1);
    roundTrip();
    EXPECT_FALSE(model().isBindPhone());  // the host checks the code on iOS

    fixture.engine().setPlatform(Platform::windows);
    // The calls made for the other two phones are already in the record, so only the growth from
    // here on counts. On Windows there is none.
    const size_t calls = stand->calls().size();
    ctrl().sendActiveCode("13800000000");
    ctrl().checkActiveCode("123456", "13800000000");
    EXPECT_EQ(stand->calls().size(), calls);
    roundTrip();
    EXPECT_FALSE(model().isBindPhone());
}

TEST_F(PhoneBindingTest, AChannelBuildReportsTheRoleToTheChannelWhenItsInformationArrives) {
    fixture.engine().setPlatform(Platform::android);
    // The flag is set after SetUp() has fetched the role, so the information is asked for once
    // more to bring about the report, and exactly one is expected.
    global().USE_SDK = true;
    model().setRoleId(roleId);
    ctrl().getRoleInfo(roleId);
    ASSERT_TRUE(pumpUntil([&] { return stand->count("submitExtraData") == 1; }));
    const auto report = nlohmann::json::parse(std::get<std::string>(stand->last("submitExtraData")->args.at(0)));
    EXPECT_EQ(report["dataType"], 3);
    EXPECT_EQ(report["roleID"], roleId);
    EXPECT_EQ(report["roleName"], "Marlin");
    EXPECT_EQ(report["vipLv"], 1);
}

}  // namespace
}  // namespace ondavel::test
