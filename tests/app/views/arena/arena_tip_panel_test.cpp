// The arena banner against the local server: the member count while the player waits, the countdown that asks to
// enter the match, the give-up that ends it without entering, a countdown restarted by a second start signal, and
// a running match reported at login.
#include "app/views/arena/arena_tip_panel.h"

#include <gtest/gtest.h>

#include "arena_test_support.h"
#include "engine/ui/text.h"
#include "lib/rich_text/html_label.h"
#include "support/app/screen.h"
#include "support/touches.h"

namespace ondavel::test {
namespace {

// Takes the arena banner through its hidden, matching, ready and doing states. A test usually puts
// the player in a room with waitInRoom(), builds the banner, fills the room on the server and
// moves the clock with advance(). Whatever crosses the connection needs a roundTrip() before it is
// checked. Since SetUp() has the server refuse the entry, enterRequests() shows how often the
// banner asked without a match opening.
class ArenaTipPanelTest : public ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        // The match is another window's: its entry is refused here, and only counted.
        server.state().faults().refuseRequests(M_CatchFish::enterArena.id, SystemError::argument);
    }
    // The banner as the HUD places it, on the view layer.
    ArenaTipPanel& build() {
        // The layer holds the banner and the tests get only a reference. The view manager's show()
        // is not used, so position and onCreate() are done by hand, and the tests read the state
        // directly after that.
        auto& banner = fixture.viewMgr().layer(ViewMgr::Layer::view).add<ArenaTipPanel>();
        banner.setPosition(512, 576 - ArenaTipPanel::TOP_OFFSET);
        banner.onCreate();
        return banner;
    }
    // The room id is read after the round trip, because the model learns it from the server's
    // answer.
    int32_t waitInRoom(int level = 1) {
        ctrls().get<ArenaCtrl>().createArena({.type = ArenaModel::TYPE_TREASURE, .level = level});
        roundTrip();
        return model().getMyRoomId();
    }
    static std::string line(const ArenaTipPanel& banner) { return banner.line().getString(); }
    static bool counts(const ArenaTipPanel& banner, int seconds) {
        // The number is matched together with the tag brackets around it: for 5 the search is
        // ">5<", which ">15<" does not contain.
        return line(banner).find(">" + std::to_string(seconds) + "<") != std::string::npos;
    }
};

TEST_F(ArenaTipPanelTest, FilledByRobotsItCountsFiveToOneAndThenAsksToEnter) {
    ctrls().get<ArenaCtrl>().getArenaList();
    roundTrip();
    const int32_t id = waitInRoom(2);
    ArenaTipPanel& banner = build();
    EXPECT_TRUE(banner.visible());
    EXPECT_EQ(banner.state(), ArenaTipPanel::MATCHING);
    EXPECT_EQ(part<Text>(banner, "txtTitle").text(), "竞技中级场");
    // The player is the only member so far, so the line carries the number 1.
    EXPECT_NE(line(banner).find(">1<"), std::string::npos) << line(banner);

    ASSERT_TRUE(hall().fill(id));
    roundTrip();
    EXPECT_EQ(banner.state(), ArenaTipPanel::READY);
    EXPECT_EQ(part<Text>(banner, "txtTitle").text(), _T("ARENA_START_TITLE"));
    // Each turn checks first and then lets a second pass: 5 is read at once, 1 after four seconds,
    // and the fifth second ends the countdown. The request count is still 0 while 1 is on show.
    for (int left = 5; left >= 1; --left) {
        EXPECT_TRUE(counts(banner, left)) << left << ": " << line(banner);
        EXPECT_EQ(enterRequests(), 0);
        advance(1, 0.5);
    }
    // The request sent at the end of the countdown has to reach the server before it can be
    // counted.
    roundTrip();
    EXPECT_EQ(enterRequests(), 1);
    EXPECT_FALSE(banner.counting());
    // Refused: the banner stays on its countdown, offering the give-up.
    EXPECT_EQ(banner.state(), ArenaTipPanel::READY);
    // Three more seconds with the count still at 1 show that a refused entry is not sent again.
    advance(3);
    EXPECT_EQ(enterRequests(), 1);
}

TEST_F(ArenaTipPanelTest, GivingUpDuringTheCountdownHidesTheBannerAndSendsNoEntry) {
    ctrls().get<ArenaCtrl>().getArenaList();
    roundTrip();
    const int32_t id = waitInRoom();
    ArenaTipPanel& banner = build();
    ASSERT_TRUE(hall().fill(id));
    roundTrip();
    advance(1, 0.5);
    // The same button cancels at once while the player waits, but during the countdown it first
    // opens a message box.
    tapOn(part(banner, "btnCancelJoin"));
    AlertView* box = alert();
    ASSERT_NE(box, nullptr);
    tapOn(part(*box, "btnOk"));
    roundTrip();
    EXPECT_FALSE(banner.visible());
    EXPECT_EQ(banner.state(), ArenaTipPanel::NONE);
    // Four seconds were left at the give-up. Six go by, so a countdown still running would have
    // sent its request by now.
    advance(6);
    EXPECT_EQ(enterRequests(), 0);
}

TEST_F(ArenaTipPanelTest, ASecondStartSignalRestartsTheCountdown) {
    ctrls().get<ArenaCtrl>().getArenaList();
    roundTrip();
    const int32_t id = waitInRoom();
    ArenaTipPanel& banner = build();
    ASSERT_TRUE(hall().fill(id));
    roundTrip();
    advance(3, 0.5);
    EXPECT_TRUE(counts(banner, 2)) << line(banner);
    // Called on the model directly, so the line must read 5 again with no round trip.
    model().arenaBegan(id);
    EXPECT_TRUE(counts(banner, 5)) << line(banner);
    // Four seconds after the restart are seven after the first start. A first countdown left
    // running would have ended at five, so 0 requests prove it was replaced.
    advance(4, 0.5);
    EXPECT_EQ(enterRequests(), 0);
    advance(1, 0.5);
    roundTrip();
    EXPECT_EQ(enterRequests(), 1);
}

TEST_F(ArenaTipPanelTest, CancelWhileWaitingHidesItAndACountdownSurvivesARebuild) {
    ctrls().get<ArenaCtrl>().getArenaList();
    roundTrip();
    waitInRoom();
    ArenaTipPanel& banner = build();
    tapOn(part(banner, "btnCancelJoin"));
    roundTrip();
    EXPECT_EQ(tips(), std::vector<std::string>{_T("ARENA_CANCEL_JOIN_SUC")});
    EXPECT_FALSE(banner.visible());
    // The cancelled room's fee is paid back in full, which brings the role to its starting 1000.
    EXPECT_EQ(serverRole().treasure, 1000);

    const int32_t id = waitInRoom();
    ASSERT_TRUE(hall().fill(id));
    roundTrip();
    advance(2, 0.5);
    // The layer no longer holds the banner after this, so the old reference is not used again.
    banner.removeFromParent();
    ArenaTipPanel& rebuilt = build();
    EXPECT_TRUE(rebuilt.visible());
    EXPECT_EQ(rebuilt.state(), ArenaTipPanel::READY);
    // Two of the five seconds had passed, so the new banner starts at 3. The time left must
    // therefore be kept outside the banner.
    EXPECT_TRUE(counts(rebuilt, 3)) << line(rebuilt);
}

TEST_F(ArenaTipPanelTest, ARunningMatchReportedAtLoginOffersTheWayBackIn) {
    // Set before build(), as at a login: the banner has to find the running match when it is
    // created, with no start signal to follow.
    model().setDoingArena({.roomId = 77, .type = ArenaModel::TYPE_TREASURE, .level = 4});
    ArenaTipPanel& banner = build();
    EXPECT_TRUE(banner.visible());
    EXPECT_EQ(banner.state(), ArenaTipPanel::DOING);
    EXPECT_TRUE(part(banner, "pnlDoing").visible());
    // Searched inside pnlDoing, because the banner has a txtTitle for its other states too.
    EXPECT_EQ(ViewBase::needChild<Text>(part(banner, "pnlDoing"), "txtTitle").text(), "竞技大师场");
    tapOn(part(banner, "btnEnter"));
    roundTrip();
    // One tap sends the entry at once, with no countdown before it.
    EXPECT_EQ(enterRequests(), 1);
    // Any membership event afterwards finds no own room and hides it.
    ArenaRoom empty{.roomId = 5, .type = 2, .level = 1};
    model().updateArenaInfo(empty);
    EXPECT_FALSE(banner.visible());
    EXPECT_EQ(banner.state(), ArenaTipPanel::NONE);
}

TEST_F(ArenaTipPanelTest, WithoutARoomOrAMatchItStaysHidden) {
    ArenaTipPanel& banner = build();
    EXPECT_FALSE(banner.visible());
    EXPECT_EQ(banner.state(), ArenaTipPanel::NONE);
}

}  // namespace
}  // namespace ondavel::test
