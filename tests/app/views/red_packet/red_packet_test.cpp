// The red-packet rain by real taps: the icon's two faces, opening a packet of the local server's rain, and the
// result window.
#include <fmt/printf.h>
#include <gtest/gtest.h>

#include "app/ctrls/activity_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/errors/errmsg.h"
#include "app/errors/red_money_error.h"
#include "app/views/red_packet/red_packet_icon.h"
#include "app/views/red_packet/red_packet_view.h"
#include "devserver/red_packet_rain.h"
#include "devserver/role_record.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "lib/rich_text/html_label.h"
#include "support/app/screen.h"
#include "support/app/server_fixture.h"
#include "support/app/shots.h"
#include "support/touches.h"

namespace ondavel::test {
namespace {

// The fixture stands in for the HUD: its listeners turn the icon between sign and packet as the
// rain's events arrive, and count the packets opened. Tests move the rain on by advancing the
// clock to offsets taken from RedPacketRain, or put the icon or the result window into a state
// directly.
class RedPacketTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        ctrls().get<RoleCtrl>().getRoleInfo(roleId);
        ASSERT_TRUE(pumpUntil([&] { return role().hasRoleInfo(); }));
        // What the fishing HUD does with the rain's events, which it has tests of its own for.
        activity().addEventListener(ActivityModel::EVENT_RED_PACKET_START, _listener,
                                    [this] { icon().showRedPacket(false); });
        activity().addEventListener(ActivityModel::EVENT_RED_PACKET_SEND, _listener,
                                    [this] { icon().showRedPacket(true); });
        activity().addEventListener(ActivityModel::EVENT_RED_PACKET_OPEN, _listener, [this] {
            // Counts successful openings alone, so a refused tap leaves it at zero.
            ++opens;
            icon().showRedPacket(false);
        });
    }

    RoleModel& role() { return ctrls().get<RoleCtrl>().getModel(); }
    ActivityModel& activity() { return ctrls().get<ActivityCtrl>().getModel(); }
    // Called again by the listeners while a test holds the first reference, so showing an icon
    // that is already open has to give back the same one.
    RedPacketIcon& icon() { return static_cast<RedPacketIcon&>(fixture.viewMgr().show(RED_PACKET_ICON)); }
    // Null when no result window is open, which is how the tests check that it closed or never
    // came.
    RedPacketView* result() { return dynamic_cast<RedPacketView*>(fixture.viewMgr().getViewByName(RED_PACKET_VIEW)); }
    RedPacketView& showResult(RedPacketResult data) {
        auto& view = static_cast<RedPacketView&>(fixture.viewMgr().show(RED_PACKET_VIEW, std::move(data)));
        // Gives the result time to grow to full size. Until then the switch text ignores taps.
        run(1);
        return view;
    }

    int opens = 0;
    Shots shots;

private:
    Lifetime _listener;
};

TEST_F(RedPacketTest, APacketOfTheServersRainIsOpenedByATapAndPaidByItsPush) {
    RedPacketIcon& face = icon();
    EXPECT_FALSE(face.showsPacket());
    EXPECT_EQ(part<Text>(face, "txtRedPacketTip").text(), _T("RED_PACKET_DOING"));

    // The rain starts, then hands out its first wave.
    advance(RedPacketRain::WAVES[0] + 1.0);
    roundTrip();
    ASSERT_TRUE(face.showsPacket());
    shots.shoot("red_packet_icon");

    const int64_t gold = role().getGold();
    tapOn(part(face, "imgRedPacket"));
    roundTrip();
    RedPacketView* view = result();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(opens, 1);
    EXPECT_FALSE(face.showsPacket());
    // The amount is drawn by the server, so the expected gain is taken from the result window and
    // not fixed here.
    EXPECT_EQ(role().getGold(), gold + view->result().amount);
    EXPECT_EQ(role().getGold(), serverRole().gold);
    // Guards the front() calls below, which are undefined on an empty list.
    ASSERT_FALSE(view->result().rankInfo.empty());
    EXPECT_EQ(view->result().rankInfo.front().nickname, serverRole().nickname);
    EXPECT_EQ(view->result().rankInfo.front().goldNum, view->result().amount);
}

TEST_F(RedPacketTest, APacketTheServerHasNotHandedOutIsRefusedWithItsTip) {
    RedPacketIcon& face = icon();
    // The icon is forced to offer a packet before any rain has begun, so the refusal has to come
    // from the server.
    face.showRedPacket(true);
    tapOn(part(face, "imgRedPacket"));
    roundTrip();
    EXPECT_EQ(tips(), std::vector<std::string>{errmsg(RedMoneyError::notRunning)});
    EXPECT_EQ(result(), nullptr);
    // A refusal raises no opening event, so the icon keeps its packet and can be tapped again.
    EXPECT_TRUE(face.showsPacket());

    // A wave the other players have emptied while the icon still offers its packet.
    advance(RedPacketRain::WAVES[0] + RedPacketRain::WAVE_LASTS + 1.0);
    roundTrip();
    ASSERT_TRUE(face.showsPacket());
    tapOn(part(face, "imgRedPacket"));
    roundTrip();
    EXPECT_EQ(tips(1), std::vector<std::string>{errmsg(RedMoneyError::noPacket)});
    EXPECT_EQ(opens, 0);
    EXPECT_TRUE(face.showsPacket());
}

TEST_F(RedPacketTest, ThePacketTurnsBackToTheSignAMinuteAfterTheLastWave) {
    RedPacketIcon& face = icon();
    face.showRedPacket(true);
    run(30);
    // The second wave restarts the minute. At 30 + 59 = 89 seconds the packet is still there, as
    // just 59 have passed since this call, and at 60.5 it is gone.
    face.showRedPacket(true);
    run(59);
    EXPECT_TRUE(face.showsPacket());
    run(1.5);
    EXPECT_FALSE(face.showsPacket());
    EXPECT_TRUE(part(face, "pnlTip").visible());
}

TEST_F(RedPacketTest, TheResultShowsTheGoldWithItsCoinOrThatThereWasNone) {
    struct Case {
        int64_t amount;
        std::string text;
        bool coin;
    };
    // The two cases cover both sides of zero: a win shows the amount with its coin, and no win
    // shows a plain text without it.
    for (const Case& c :
         {Case{2500, fmt::sprintf(_T("RED_PACKET_HAS_GOLD"), 2500), true}, Case{0, _T("RED_PACKET_NO_GOLD"), false}}) {
        RedPacketView& view = showResult({.amount = c.amount});
        EXPECT_EQ(view.awardLabel().getString(), c.text);
        EXPECT_EQ(part(view, "imgGold").visible(), c.coin);
        EXPECT_TRUE(part(view, "pnlAward").visible());
        fixture.viewMgr().close(RED_PACKET_VIEW);
        // Lets the closed window go before the next case opens one under the same name.
        run(0.1);
    }
}

TEST_F(RedPacketTest, TheSwitchTextFoldsTheResultAwayForTheListOnlyOnceItHasGrown) {
    // Opened without showResult(), whose full second of waiting would let the result finish
    // growing before the first tap.
    auto& view = static_cast<RedPacketView&>(fixture.viewMgr().show(
        RED_PACKET_VIEW, {.amount = 800, .rankInfo = {{"Marlin", "12:00:01", 800}, {"海鸥", "12:00:02", 0}}}));
    run(0.2);
    tapOn(part(view, "txtShowList"));
    run(0.1);
    // The tap came 0.2 seconds after opening and must be dropped, not kept for later.
    EXPECT_FALSE(part(view, "pnlList").visible());

    run(1);
    tapOn(part(view, "txtShowList"));
    run(1);
    EXPECT_FALSE(part(view, "pnlAward").visible());
    EXPECT_TRUE(part(view, "pnlList").visible());
    const auto lines = part<ListView>(view, "listAwards").items();
    ASSERT_EQ(lines.size(), 2U);
    // The lines keep the order of the data given, so the second winner is on the second line,
    // although that one won nothing.
    EXPECT_EQ(dynamic_cast<Text&>(*ViewBase::seekChild(lines[1], "txtName")).text(), "海鸥");
    EXPECT_EQ(dynamic_cast<Text&>(*ViewBase::seekChild(lines[0], "txtAmount")).text(), "800");

    tapOn(part(view, "btnClose"));
    run(0.1);
    EXPECT_EQ(result(), nullptr);
}

TEST_F(RedPacketTest, AnEmptyListOfWinnersStillUnfoldsAndTheWindowCloses) {
    RedPacketView& view = showResult({.amount = 300});
    tapOn(part(view, "txtShowList"));
    run(1);
    EXPECT_FALSE(part(view, "pnlAward").visible());
    EXPECT_TRUE(part(view, "pnlList").visible());
    // No winners means no lines, but the panels must still change places and the close button must
    // work.
    EXPECT_TRUE(part<ListView>(view, "listAwards").items().empty());
    tapOn(part(view, "btnClose"));
    run(0.1);
    EXPECT_EQ(result(), nullptr);
}

TEST_F(RedPacketTest, TheServersRainEndsAndComesAgainOnItsCycle) {
    std::vector<std::string> told;
    // Declared after `told`, so it is destroyed first and no listener is left holding a reference
    // to a dead vector.
    Lifetime listening;
    for (const auto* event : {&ActivityModel::EVENT_RED_PACKET_START, &ActivityModel::EVENT_RED_PACKET_SEND,
                              &ActivityModel::EVENT_RED_PACKET_END})
        activity().addEventListener(*event, listening, [&told, event] { told.emplace_back(event->name); });
    // Stepped by whole seconds to just past the end, so the start, both waves and the end are
    // heard in their order.
    advance(RedPacketRain::END_AFTER + 1.0, 1);
    roundTrip();
    EXPECT_EQ(told, (std::vector<std::string>{"EVENT_RED_PACKET_START", "EVENT_RED_PACKET_SEND",
                                              "EVENT_RED_PACKET_SEND", "EVENT_RED_PACKET_END"}));
    // Asked between rains, as at a room entry, the server says none runs.
    ctrls().get<ActivityCtrl>().getRedPacketStatus();
    roundTrip();
    // An answer that no rain runs raises none of these events, so the count stays at four.
    EXPECT_EQ(told.size(), 4U);
    // With the END_AFTER + 1 seconds already gone, this adds up to CYCLE + START_AFTER + 1, one
    // second into the next rain.
    advance(RedPacketRain::CYCLE - RedPacketRain::END_AFTER + RedPacketRain::START_AFTER, 1);
    roundTrip();
    EXPECT_EQ(told.back(), "EVENT_RED_PACKET_START");
    ctrls().get<ActivityCtrl>().getRedPacketStatus();
    roundTrip();
    EXPECT_EQ(told.back(), "EVENT_RED_PACKET_START");
    // Asking during a rain raises the start event once more, which makes the fifth event the
    // rain's own start and the sixth the answer's.
    EXPECT_EQ(told.size(), 6U);
}

}  // namespace
}  // namespace ondavel::test
