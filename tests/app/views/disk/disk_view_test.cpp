// The login wheel against the local server: the roll the server drew is the one the pointer stops on and the prize
// shown; the balance pushes wait for the end of the spin, and however the window goes they are let go.
#include "app/views/disk/disk_view.h"

#include <cmath>

#include <gtest/gtest.h>

#include "app/ctrls/role_ctrl.h"
#include "app/messages/m_role.h"
#include "app/views/activity/activity_view_name.h"
#include "app/views/back_gift/back_gift_view_name.h"
#include "app/views/component/award_view_name.h"
#include "config/disk_config.h"
#include "devserver/game_client.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "support/app/screen.h"
#include "support/app/server_fixture.h"
#include "support/app/shots.h"
#include "support/touches.h"

namespace ondavel::test {
namespace {

constexpr double kFrame = 1.0 / 60;

class DiskViewTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        standIn(ACTIVITY_VIEW);
        standIn(BACK_GIFT);
        ctrls().get<RoleCtrl>().getRoleInfo(roleId);
        ASSERT_TRUE(pumpUntil([&] { return role().hasRoleInfo(); }));
        before = role().getGold() + role().getTreasure();
    }

    RoleModel& role() { return ctrls().get<RoleCtrl>().getModel(); }
    int64_t balance() { return role().getGold() + role().getTreasure(); }
    DiskView* wheel() { return dynamic_cast<DiskView*>(fixture.viewMgr().getViewByName(DISK_VIEW)); }
    // The chain's first step: the roll, and the wheel with the server's draw.
    DiskView& openWheel() {
        role().firstEnter();
        EXPECT_TRUE(pumpUntil([&] { return wheel() != nullptr; }));
        roundTrip();
        return *wheel();
    }
    // The goods the server credited for the wheel's segment.
    int64_t prizeOf(int segment) { return _C<DiskConfig>().find(segment)->award.amount; }

    int64_t before = 0;
};

TEST_F(DiskViewTest, ATapSpinsToTheServersDrawAndThePrizeReachesTheCountersWhenItStops) {
    DiskView& view = openWheel();
    const int won = view.rollIndex();
    // Credited on the server already, held here until the spin ends; a later push waits too.
    EXPECT_EQ(balance(), before);
    Shots().shoot("disk_view", {300, 80, 424, 420});

    auto& pointer = part<Button>(view, "btnRoll");
    tapOn(pointer);
    advance(2, kFrame);
    EXPECT_TRUE(view.spinning());
    EXPECT_FALSE(pointer.touchEnabled());
    EXPECT_EQ(balance(), before);

    advance(2.5, kFrame);
    EXPECT_FALSE(view.spinning());
    EXPECT_EQ(balance(), before + prizeOf(won));
    // Ten turns and onto the middle of the won segment, clockwise from straight up.
    EXPECT_NEAR(pointer.rotation(), 3600 + 45 * (won - 1) + 22.5, 0.01);
    EXPECT_NEAR(std::fmod(pointer.rotation(), 360), 45 * (won - 1) + 22.5, 0.01);

    // A touch while the wheel waits to fold spins nothing again.
    tapOn(pointer);
    advance(0.5, kFrame);
    EXPECT_NEAR(pointer.rotation(), 3600 + 45 * (won - 1) + 22.5, 0.01);

    // The wheel folds away, the prize shows, and the chain goes on to the activity centre.
    advance(1.1, kFrame);
    EXPECT_FALSE(fixture.viewMgr().isOpen(DISK_VIEW));
    ViewBase* award = fixture.viewMgr().getViewByName(AWARD_VIEW);
    ASSERT_NE(award, nullptr);
    EXPECT_EQ(part<Text>(*award, "txtDesc").text(), fmt::format("x{}", prizeOf(won)));
    EXPECT_NE(opened(ACTIVITY_VIEW), nullptr);
}

TEST_F(DiskViewTest, APushThatArrivesWhileTheWheelWaitsLandsOnlyWhenItStops) {
    DiskView& view = openWheel();
    toRole([](GameClient& client) { client.push(M_Role::onGoldUpdate, int64_t{777}); });
    roundTrip();
    advance(3, kFrame);
    EXPECT_EQ(balance(), before);
    // Only the pointer spins it: a tap elsewhere does nothing.
    tap({20, 20});
    advance(1, kFrame);
    EXPECT_TRUE(fixture.viewMgr().isOpen(DISK_VIEW));

    tapOn(part(view, "btnRoll"));
    advance(4.5, kFrame);
    EXPECT_EQ(role().getGold(), 777);
    EXPECT_GE(balance(), 777);
}

TEST_F(DiskViewTest, ThePushesAreLetGoHoweverTheWindowGoes) {
    struct Way {
        const char* name;
        bool spin;
        bool clearStage;
    };
    for (const Way& way : {Way{"closed before the spin", false, false}, Way{"closed mid-spin", true, false},
                           Way{"stage cleared mid-spin", true, true}}) {
        SCOPED_TRACE(way.name);
        serverRole().diskDay = -1;
        role().getState().disk = false;
        DiskView& view = openWheel();
        if (way.spin) {
            tapOn(part(view, "btnRoll"));
            advance(1, kFrame);
            ASSERT_TRUE(view.spinning());
        }
        const int64_t gold = role().getGold();
        toRole([gold](GameClient& client) { client.push(M_Role::onGoldUpdate, gold + 5); });
        roundTrip();
        EXPECT_EQ(role().getGold(), gold);
        if (way.clearStage)
            fixture.viewMgr().init();
        else
            fixture.viewMgr().close(DISK_VIEW);
        roundTrip();
        EXPECT_EQ(role().getGold(), gold + 5);
        // Nothing of the cut spin runs later.
        advance(6, kFrame);
        EXPECT_FALSE(fixture.viewMgr().isOpen(AWARD_VIEW));
        // Later pushes are not held.
        toRole([gold](GameClient& client) { client.push(M_Role::onGoldUpdate, gold + 9); });
        roundTrip();
        EXPECT_EQ(role().getGold(), gold + 9);
    }
}

}  // namespace
}  // namespace ondavel::test
