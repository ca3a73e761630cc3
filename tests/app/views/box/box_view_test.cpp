// The treasure boxes by real taps against the local server: an opening shows the cards the server drew and counts
// the box down; below the recharge threshold a used-up box asks for a recharge and sends nothing, and from the
// threshold on every box opens; the server's refusals show their tips and change no count.
#include "app/views/box/box_view.h"

#include <fmt/printf.h>
#include <gtest/gtest.h>

#include "app/ctrls/box_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/messages/m_box.h"
#include "app/views/component/alert_view.h"
#include "app/views/component/award_view_name.h"
#include "config/box_config.h"
#include "devserver/server_state.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "support/app/screen.h"
#include "support/app/server_fixture.h"
#include "support/app/shots.h"
#include "support/touches.h"

namespace ondavel::test {
namespace {

// Works the box window by touch and compares what it draws with the server's own role record and
// its count of received open requests. A test that needs special counts or gold writes them into
// the server's role before open(), because the window shows what the server holds at that time.
// After each tap a round trip lets request and reply pass before anything is checked.
constexpr double kFrame = 1.0 / 60;

class BoxViewTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        standIn(AWARD_VIEW);
        ctrls().get<RoleCtrl>().getRoleInfo(roleId);
        // A fatal failure here skips the test body, so no test runs against a model without role
        // info.
        ASSERT_TRUE(pumpUntil([&] { return role().hasRoleInfo(); }));
    }

    RoleModel& role() { return ctrls().get<RoleCtrl>().getModel(); }
    // Shows the window, lets the server's reply arrive and then runs half a second of frames, so
    // that the cards rest at their final places before a test measures or taps them.
    BoxView& open() {
        auto& view = static_cast<BoxView&>(fixture.viewMgr().show(BOX_VIEW));
        roundTrip();
        // The cards slide in.
        advance(0.5, kFrame);
        return view;
    }
    // Throws instead of returning null, so the helpers below can use the reference unchecked and a
    // missing card ends the test with a message.
    Node& card(BoxView& view, int id) {
        Node* found = view.card(id);
        if (!found) throw std::runtime_error("no card of that box");
        return *found;
    }
    Text& times(BoxView& view, int id) { return ViewBase::needChild<Text>(card(view, id), "txtTimes"); }
    void buy(BoxView& view, int id) { tapOn(ViewBase::needChild(card(view, id), "btnBuy")); }
    // Counts at the server, not the client, so a zero shows that no open request arrived.
    int opensReceived() { return server.state().faults().received(M_Box::open.id); }
    // Skips alerts that are already closed, so a null result means that none is waiting for an
    // answer.
    AlertView* alertBox() {
        for (const auto& child : fixture.viewMgr().layer(ViewMgr::Layer::alert).children())
            if (auto* alert = dynamic_cast<AlertView*>(child.get()); alert && !alert->closed()) return alert;
        return nullptr;
    }
};

TEST_F(BoxViewTest, AnOpeningShowsTheServersCardsAndCountsTheBoxDown) {
    BoxView& view = open();
    Shots().shoot("box_view");
    // Sorted by rank, left to right, each with its price in ten thousands.
    const float width = card(view, 1).size().width;
    for (int id = 1; id <= 3; ++id) {
        // Card 1 stands at 0, card 2 at one width plus gap, card 3 at two.
        EXPECT_FLOAT_EQ(card(view, id).position().x, static_cast<float>(id - 1) * (width + BoxView::CARD_GAP));
        EXPECT_TRUE(times(view, id).visible());
    }
    EXPECT_EQ(ViewBase::needChild<Text>(card(view, 1), "txtCost").text(), "15万");
    EXPECT_EQ(ViewBase::needChild<Text>(card(view, 3), "txtCost").text(), "120万");
    EXPECT_EQ(times(view, 1).text(), fmt::sprintf(_T("BOX_OPEN_TIMES"), 2));
    EXPECT_EQ(part<Text>(view, "txtTip").text(), fmt::sprintf(_T("BOX_TIP"), 0, 500));

    buy(view, 1);
    roundTrip();
    // How many cards come out is the server's choice, so the test reads the number from the
    // server's role, bounds it by the config and then expects the window to show that same number.
    const int cards = serverRole().boxLastCards;
    const BoxConfig& bronze = *_C<BoxConfig>().find(1);
    EXPECT_GE(cards, bronze.rewardMin);
    EXPECT_LE(cards, bronze.rewardMax);
    ASSERT_NE(opened(AWARD_VIEW), nullptr);
    EXPECT_EQ(opened(AWARD_VIEW)->desc, fmt::format("x{}", cards));
    EXPECT_EQ(times(view, 1).text(), fmt::sprintf(_T("BOX_OPEN_TIMES"), 1));
    EXPECT_EQ(role().getGold(), serverRole().gold);
    EXPECT_EQ(role().getTreasure(), serverRole().treasure);
}

TEST_F(BoxViewTest, AUsedUpBoxBelowTheThresholdAsksForARechargeAndSendsNothing) {
    // The array is indexed by box id minus one, so box 2 has nothing left here.
    serverRole().boxLeft = {2, 0, 1};
    BoxView& view = open();
    // Cancel must come first: it leaves the window open for the second round, while OK closes it
    // and `view` may not be used after that.
    for (const char* button : {"btnCancel", "btnOk"}) {
        SCOPED_TRACE(button);
        buy(view, 2);
        AlertView* box = alertBox();
        ASSERT_NE(box, nullptr);
        tapOn(part(*box, button));
        roundTrip();
        EXPECT_EQ(opensReceived(), 0);
        EXPECT_EQ(alertBox(), nullptr);
    }
    // OK closed the window with the box.
    EXPECT_FALSE(fixture.viewMgr().isOpen(BOX_VIEW));
}

TEST_F(BoxViewTest, FromTheThresholdOnNoCountShowsAndEveryBoxOpens) {
    // Box 2 starts below zero. With chargeNum at 500 its opening still goes through and the server
    // counts on, from -1 to -2.
    serverRole().boxLeft = {0, -1, 0};
    serverRole().chargeNum = 500;
    BoxView& view = open();
    for (int id = 1; id <= 3; ++id) EXPECT_FALSE(times(view, id).visible());
    buy(view, 2);
    roundTrip();
    EXPECT_EQ(opensReceived(), 1);
    ASSERT_NE(opened(AWARD_VIEW), nullptr);
    EXPECT_EQ(opened(AWARD_VIEW)->desc, fmt::format("x{}", serverRole().boxLastCards));
    EXPECT_EQ(serverRole().boxLeft[1], -2);
}

TEST_F(BoxViewTest, TheServersRefusalsShowTheirTipsAndChangeNoCount) {
    struct Case {
        const char* name;
        int64_t gold;
        std::array<int32_t, 3> left;
        const char* tip;
    };
    // The first case has an opening left but too little gold. The second has gold enough, so only
    // the count can cause the refusal.
    for (const Case& c : {Case{"gold short", 1000, {2, 1, 1}, "金币不足"},
                          Case{"opened elsewhere meanwhile", 5'000'000, {2, 1, 1}, "该宝箱的开启次数已用完"}}) {
        SCOPED_TRACE(c.name);
        serverRole().gold = c.gold;
        serverRole().boxLeft = c.left;
        BoxView& view = open();
        // The window still holds its count when the server's has run out.
        if (std::string_view(c.name) == "opened elsewhere meanwhile") serverRole().boxLeft = {2, 0, 1};
        // The window still shows one opening for box 2, so the tap sends a request instead of
        // asking for a recharge.
        buy(view, 2);
        roundTrip();
        EXPECT_EQ(tips(), std::vector<std::string>{c.tip});
        EXPECT_EQ(opened(AWARD_VIEW), nullptr);
        // Still 1 in both cases, even where the server's count is 0: a refusal does not alter the
        // number on the card.
        EXPECT_EQ(times(view, 2).text(), fmt::sprintf(_T("BOX_OPEN_TIMES"), 1));
        fixture.viewMgr().close(BOX_VIEW);
        run(2);
    }
}

TEST_F(BoxViewTest, NothingOpensBeforeTheFirstBoxStateAndATouchBesideTheFrameCloses) {
    // Has to be set before the window is shown, because showing it requests the box state.
    server.state().faults().refuseNext(M_Box::getInfo.id, SystemError::busy);
    auto& view = static_cast<BoxView&>(fixture.viewMgr().show(BOX_VIEW));
    roundTrip();
    advance(0.5, kFrame);
    EXPECT_EQ(tips().size(), 1U);
    buy(view, 1);
    roundTrip();
    EXPECT_EQ(opensReceived(), 0);
    // A point close to the screen's corner, outside the window's frame.
    tap({20, 20});
    run(0.1);
    EXPECT_FALSE(fixture.viewMgr().isOpen(BOX_VIEW));
}

}  // namespace
}  // namespace ondavel::test
