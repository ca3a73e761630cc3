/*
 * Tests the replace-award window by tapping it while the local server holds the role. Set-up
 * fetches the change-bag status into the role model, each test then opens the window through
 * open(), and closed counts the runs of its close handler. One test steers the server's answer by
 * editing its role record directly.
 */
#include "app/views/replace_package/replace_award_view.h"

#include <gtest/gtest.h>

#include "app/ctrls/role_ctrl.h"
#include "app/views/component/award_view_name.h"
#include "support/app/screen.h"
#include "support/app/server_fixture.h"
#include "support/app/shots.h"
#include "support/touches.h"

namespace ondavel::test {
namespace {

class ReplaceAwardViewTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        // The status must have arrived before a test starts: the first test asserts isChangeBag()
        // and later checks that the claim cleared it.
        ctrls().get<RoleCtrl>().getChangeBagStatus();
        roundTrip();
    }

    ViewBase& open() {
        return fixture.viewMgr().show(REPLACE_AWARD_VIEW, {.closeHandler = [this] { ++closed; }});
    }
    bool isOpen() { return fixture.viewMgr().isOpen(REPLACE_AWARD_VIEW); }

    int closed = 0;
    Shots shots;
};

TEST_F(ReplaceAwardViewTest, AClaimShowsTheRewardClosesTheWindowAndDoesNotBringItBack) {
    ASSERT_TRUE(ctrls().get<RoleCtrl>().getModel().isChangeBag());
    ViewBase& view = open();
    run(0.3);
    shots.shoot("replace_award", {312, 150, 400, 300});

    tapOn(part(view, "btnGetAward"));
    ASSERT_TRUE(pumpUntil([&] { return !isOpen(); }));
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(fixture.viewMgr().isOpen(AWARD_VIEW));
    // A later room entry checks the status again: the reward is not pending any more.
    EXPECT_FALSE(ctrls().get<RoleCtrl>().getModel().isChangeBag());
}

TEST_F(ReplaceAwardViewTest, ARefusedClaimLeavesTheWindowToTryAgain) {
    // With the record marked as claimed the server refuses the tap; once it is set back to false
    // below, the same open window can claim.
    serverRole().changeBagClaimed = true;
    ViewBase& view = open();
    tapOn(part(view, "btnGetAward"));
    roundTrip();
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(closed, 0);

    serverRole().changeBagClaimed = false;
    tapOn(part(view, "btnGetAward"));
    ASSERT_TRUE(pumpUntil([&] { return !isOpen(); }));
    EXPECT_EQ(closed, 1);
}

TEST_F(ReplaceAwardViewTest, HasNoWayOutButTheClaim) {
    auto& view = static_cast<ReplaceAwardView&>(open());
    EXPECT_EQ(view.getCloseButton(), nullptr);
    tap({20, 20});
    run(0.1);
    EXPECT_TRUE(isOpen());
}

TEST_F(ReplaceAwardViewTest, ClearingTheStageRunsNoCloseHandler) {
    open();
    // init() clears the window without a claim, so closed stays 0.
    fixture.viewMgr().init();
    run(0.1);
    EXPECT_EQ(closed, 0);
}

}  // namespace
}  // namespace ondavel::test
