// The lucky-bag window by real taps against the local server: what the server draws is what the popup shows, the
// bags it lacks are paid in gold, and the win lists stay literal text.
#include "app/views/lucky_bag/lucky_bag_view.h"

#include <gtest/gtest.h>

#include "app/ctrls/lucky_bag_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/errors/errmsg.h"
#include "app/errors/game_error.h"
#include "app/messages/m_lucky_bag.h"
#include "app/views/component/award_gun_view_name.h"
#include "app/views/component/award_view_name.h"
#include "app/views/component/awards_view_name.h"
#include "app/views/lucky_bag/lucky_bag_record_view_name.h"
#include "config/lucky_bag_config.h"
#include "devserver/dev_server.h"
#include "devserver/game_client.h"
#include "devserver/game_features.h"
#include "devserver/server_state.h"
#include "engine/engine.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/ui/image_view.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "proto/lucky_bag.pb.h"
#include "support/app/screen.h"
#include "support/app/server_fixture.h"
#include "support/app/shots.h"
#include "support/touches.h"

namespace ondavel::test {
namespace {

constexpr const char* MARKUP_NAME = "<font color=#ff0000>Shark</font><br/><img path='icon/gold.png'/>";

// The row is dereferenced unchecked, so the id must be in the lucky-bag table, as the ids drawn by
// the server are.
const LuckyBagConfig& bagRow(int id) {
    return *_C<LuckyBagConfig>().find(id);
}

// The tests read three things side by side: the server's role, the client's model and the texts in
// the window. Draws are random to the test, so each expected prize is looked up in the table from
// the ids the server recorded.
class LuckyBagViewTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        standIn(AWARD_VIEW);
        standIn(AWARDS_VIEW);
        RoleModel& role = ctrls().get<RoleCtrl>().getModel();
        role.getRoleInfo().nickname = serverRole().nickname;
        // Registered before any window opens, so the first push is caught. Other red points are
        // ignored.
        role.addEventListener(RoleModel::EVENT_PUSH_RED_POINT, listening, [this](const RedPointInfo& point) {
            if (point.name == "Bag") bagPoint = point.status;
        });
    }

    // Waits for the server's answer before handing the window over, so its count and lists can be
    // checked at once.
    LuckyBagView& open() {
        auto& view = static_cast<LuckyBagView&>(fixture.viewMgr().show(LUCKY_BAG));
        roundTrip();
        return view;
    }
    bool isOpen() { return fixture.viewMgr().isOpen(LUCKY_BAG); }
    std::vector<std::string> rows(LuckyBagView& view) { return rowTexts(view, "listRecord"); }
    // The list's format for one win, shared by the own and the general tab.
    std::string row(const std::string& nickname, const std::string& prize) { return nickname + " 开出 " + prize; }
    std::string bagText(LuckyBagView& view) { return part<Text>(view, "txtBagNum").text(); }
    bool costShown(LuckyBagView& view, const char* panel) { return part<Widget>(view, panel).visible(); }
    LuckyBagModel& model() { return ctrls().get<LuckyBagCtrl>().getModel(); }
    // The rows the server drew at the role's last opening, in order.
    const std::vector<int32_t>& drawn() { return serverRole().luckyBagDrawn; }

    // Stays empty until a push for "Bag" comes, so a check against false also fails when no push
    // came at all. It is declared before the listener's lifetime and therefore destroyed after it.
    std::optional<bool> bagPoint;
    Lifetime listening;
    Shots shots;
};

TEST_F(LuckyBagViewTest, TheBoardShowsTheFeaturedPrizesTheBagsAndTheirPrices) {
    LuckyBagView& view = open();
    std::vector<std::string> featured;
    for (Node* item : part<ListView>(view, "listAwards").items())
        featured.push_back(ViewBase::needChild<Text>(*item, "txtName").text());
    // The summing-up row is listed, though never drawn.
    EXPECT_EQ(featured, (std::vector<std::string>{"Crit", "200000", "100000", "1000000", "500000", "20000-100000"}));
    // With three bags owned, one opening is free and ten still need seven bought. That is why the
    // first cost panel is hidden and the second shown.
    EXPECT_EQ(bagText(view), "3");
    EXPECT_FALSE(costShown(view, "pnlCost1"));
    EXPECT_TRUE(costShown(view, "pnlCost2"));
    EXPECT_EQ(bagPoint, true);
    ASSERT_EQ(rows(view).size(), 4U);
    EXPECT_EQ(rows(view)[0], row("深海渔夫", "50000"));
    shots.shoot("lucky_bag_board");

    fixture.viewMgr().close(LUCKY_BAG);
    run(0.1);
    // Changed while the window is closed, so the new count has to come from the next opening's
    // answer.
    serverRole().luckyBags = 0;
    LuckyBagView& none = open();
    EXPECT_EQ(bagText(none), "0");
    EXPECT_TRUE(costShown(none, "pnlCost1"));
    EXPECT_TRUE(costShown(none, "pnlCost2"));
    // The red point goes out once there is no bag to open.
    EXPECT_EQ(bagPoint, false);
}

TEST_F(LuckyBagViewTest, OneBagShowsTheServersPrizeAtOnceAndTheCountFollowsThePush) {
    // The draw may be a cannon, which has its own popup, so all outcomes need a replaced window.
    standIn(AWARD_GUN_VIEW);
    LuckyBagView& view = open();
    tapOn(part(view, "chkMyRecords"));
    EXPECT_TRUE(rows(view).empty());
    // Read before the tap, to measure what the opening itself does to the balance.
    const int64_t gold = serverRole().gold;
    tapOn(part(view, "btnOpen1"));
    roundTrip();
    ASSERT_EQ(drawn().size(), 1U);
    const LuckyBagConfig& won = bagRow(drawn()[0]);
    EXPECT_EQ(rows(view), std::vector<std::string>{row(serverRole().nickname, won.content)});
    // The table decides which popup to expect: a row with a gun id opens the cannon window with
    // the gun and the row's name, other rows open the plain award window.
    if (won.award.gunId) {
        const AwardGunViewParams* popup = opened(AWARD_GUN_VIEW);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->gunId, *won.award.gunId);
        EXPECT_EQ(popup->goodsName, won.content);
    } else {
        const AwardViewParams* popup = opened(AWARD_VIEW);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->icon, won.icon);
        // A prize without an amount has an empty description. An amount of 50000 would read
        // "x50000".
        EXPECT_EQ(popup->desc, won.award.amount > 0 ? "x" + std::to_string(won.award.amount) : "");
    }
    // An owned bag costs nothing; the prize's gold comes by the balance push.
    EXPECT_EQ(serverRole().gold, gold + (won.award.goodsId ? won.award.amount : 0));
    // The count comes by the server's push after the answer, and the board shows it.
    EXPECT_EQ(model().getBagNum(), 2);
    // The count on the board falls from three to two, in step with the model checked above.
    EXPECT_EQ(bagText(view), "2");
    // A win heard on the other tab leaves the own list as it is.
    lucky_bag::WinRecord win;
    // This name differs from the player's, so a row that leaked into the own list would show as a
    // second entry.
    win.set_nickname("Tuna");
    win.set_goods_name("20000");
    toRole([&](GameClient& client) { client.push(M_LuckyBag::onSysBagOpen, win); });
    roundTrip();
    // One row remains, the player's own win.
    EXPECT_EQ(rows(view).size(), 1U);
}

TEST_F(LuckyBagViewTest, TenBagsPayTheMissingOnesAndListTheTenWinsLastDrawnFirst) {
    LuckyBagView& view = open();
    tapOn(part(view, "chkMyRecords"));
    const int64_t gold = serverRole().gold;
    tapOn(part(view, "btnOpen2"));
    roundTrip();
    // A copy is needed: drawn() returns a reference into the server's role, and the second opening
    // below replaces what it refers to.
    const auto ids = drawn();
    ASSERT_EQ(ids.size(), 10U);
    const AwardsViewParams* popup = opened(AWARDS_VIEW);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->awards.size(), 10U);
    // Adds up the gold among the prizes, so the balance check can separate winnings from the price
    // of the bags.
    int64_t won = 0;
    for (size_t i = 0; i < ids.size(); ++i) {
        const LuckyBagConfig& prize = bagRow(ids[i]);
        EXPECT_EQ(popup->awards[i].name, prize.content);
        EXPECT_EQ(popup->awards[i].icon, prize.icon);
        // Rows without a goods id, such as cannons, do not change the balance and are left out of
        // the sum.
        if (prize.award.goodsId) won += prize.award.amount;
    }
    // The popup lists prizes as drawn and the record list shows them in reverse, so the expected
    // rows are built from the back.
    std::vector<std::string> expected;
    for (auto it = ids.rbegin(); it != ids.rend(); ++it)
        expected.push_back(row(serverRole().nickname, bagRow(*it).content));
    EXPECT_EQ(rows(view), expected);
    // The model must hold the wins too, since the next opening is filled from it.
    EXPECT_EQ(model().getInfo()->selfRecords.size(), 10U);
    // Three bags were owned: seven are bought.
    EXPECT_EQ(serverRole().luckyBags, 0);
    // Ten bags less the three owned leaves seven to pay for. The gold won comes back on top, so
    // the balance may end higher than it began.
    EXPECT_EQ(serverRole().gold, gold - 7 * luckyBagPrice + won);
    EXPECT_EQ(bagPoint, false);

    // Ten more keep the own list at ten, the newest first, here and at the next opening.
    fixture.viewMgr().close(AWARDS_VIEW);
    tapOn(part(view, "btnOpen2"));
    roundTrip();
    const auto newest = drawn();
    EXPECT_EQ(rows(view).size(), 10U);
    // The last id of the second draw is the newest win, so it heads the list.
    EXPECT_EQ(rows(view)[0], row(serverRole().nickname, bagRow(newest.back()).content));
    fixture.viewMgr().close(LUCKY_BAG);
    run(0.1);
    LuckyBagView& again = open();
    tapOn(part(again, "chkMyRecords"));
    EXPECT_EQ(rows(again).size(), 10U);
    // Row 9 is the first id of the second draw, which proves that all ten rows of the first have
    // been pushed out.
    EXPECT_EQ(rows(again)[9], row(serverRole().nickname, bagRow(newest.front()).content));
}

TEST_F(LuckyBagViewTest, ARefusedOpeningShowsItsTipAndLeavesEverythingAsItWas) {
    standIn(AWARD_GUN_VIEW);
    serverRole().luckyBags = 0;
    // One gold short of a single bag, with none owned: the closest case that must still be
    // refused.
    serverRole().gold = luckyBagPrice - 1;
    LuckyBagView& view = open();
    const auto before = rows(view);
    tapOn(part(view, "btnOpen1"));
    roundTrip();
    EXPECT_EQ(tips(), std::vector<std::string>{errmsg(GameError::goldNotEnough)});
    EXPECT_EQ(opened(AWARD_VIEW), nullptr);
    EXPECT_EQ(opened(AWARD_GUN_VIEW), nullptr);
    EXPECT_EQ(rows(view), before);
    // A refusal must not take the gold it found insufficient.
    EXPECT_EQ(serverRole().gold, luckyBagPrice - 1);
    // The window stays usable: with the gold, the same button opens a bag.
    serverRole().gold = luckyBagPrice;
    // Now the gold equals the price exactly, which is enough.
    tapOn(part(view, "btnOpen1"));
    roundTrip();
    EXPECT_EQ(drawn().size(), 1U);
    // The prize decides which of the two popups opens, so either one is accepted.
    EXPECT_TRUE(opened(AWARD_VIEW) || opened(AWARD_GUN_VIEW));
}

TEST_F(LuckyBagViewTest, AnotherPlayersNameIsLiteralTextAndTheListKeepsTheTenNewest) {
    LuckyBagView& view = open();
    lucky_bag::WinRecord win;
    win.set_nickname(MARKUP_NAME);
    win.set_goods_name("<br/>100000");
    // Four rows are there at first. Seven more make eleven, so the oldest is dropped and the
    // original third row ends up at index 9.
    for (int i = 0; i < 7; ++i) toRole([&](GameClient& client) { client.push(M_LuckyBag::onSysBagOpen, win); });
    roundTrip();
    const auto shown = rows(view);
    ASSERT_EQ(shown.size(), LuckyBagModel::MAX_RECORDS);
    EXPECT_EQ(shown[0], row(MARKUP_NAME, "<br/>100000"));
    EXPECT_EQ(shown[9], row("浪里白条", "1000000"));
    shots.shoot("lucky_bag_markup");
}

// The award popup of each kind of prize, from the table's rows.
TEST_F(LuckyBagViewTest, EachKindOfPrizeHasItsPopup) {
    // Pairs table ids with the popup data expected from them. A gun id is expected for a single
    // cannon alone; in every other case the prizes are in the list.
    struct Case {
        std::vector<int> ids;
        std::optional<int> gunId;
        std::string name;
        std::vector<AwardItem> awards;
    };
    // The last case mixes kinds: the cannon becomes an ordinary list item, items carry names in
    // place of amounts, and 99, which has no row, is left out, so three ids give two items.
    const Case cases[] = {
        {{1}, 8, "Crit", {}},
        {{11}, 8, "Crit(12小时)", {}},
        {{9}, {}, "", {{.amount = 30000, .icon = "gold_big"}}},
        // A voucher has no amount: its icon alone.
        {{2}, {}, "", {{.icon = "prize_04"}}},
        {{4, 1, 99}, {}, "", {{.icon = "gold_7", .name = "1000000"}, {.icon = "gun_10", .name = "Crit"}}},
    };
    for (const Case& c : cases) {
        // Called on the class, with no window open and no server involved: the result depends on
        // the ids and the table.
        const ShowAwardsParams awards = LuckyBagCtrl::awardsOf(c.ids);
        EXPECT_EQ(awards.gunId, c.gunId) << c.ids[0];
        EXPECT_EQ(awards.name, c.name) << c.ids[0];
        // Asserted because the loop below indexes both lists by the expected size.
        ASSERT_EQ(awards.awards.size(), c.awards.size()) << c.ids[0];
        for (size_t i = 0; i < c.awards.size(); ++i) {
            EXPECT_EQ(awards.awards[i].icon, c.awards[i].icon);
            EXPECT_EQ(awards.awards[i].amount, c.awards[i].amount);
            EXPECT_EQ(awards.awards[i].name, c.awards[i].name);
        }
    }
}

TEST_F(LuckyBagViewTest, TheCannonPopupOfABagShowsCannonEightsPictureAndTheRowsName) {
    // Here the real popup is shown, with no replacement, because its picture and text are what is
    // checked.
    auto& popup = fixture.viewMgr().showAwards(LuckyBagCtrl::awardsOf({1}));
    run(0.5);
    const auto& picture = part<ImageView>(popup, "imgGun").picture().frame();
    ASSERT_NE(picture, nullptr);
    const auto cannon = engine().frames().frameOrFile("icon/gun_10.png");
    // Compares textures rather than frame pointers, so it is enough that both frames use the same
    // image. Gun 8 has the picture named gun_10.
    EXPECT_EQ(picture->texture, cannon->texture);
    EXPECT_EQ(part<Text>(popup, "txtName").text(), "Crit");
    shots.shoot("lucky_bag_cannon");
}

TEST_F(LuckyBagViewTest, ClosingOrLosingTheConnectionWhileAnOpeningIsOnItsWayLeavesNothingBehind) {
    LuckyBagView& view = open();
    // No round trip follows, so the window is closed while the request is still unanswered.
    tapOn(part(view, "btnOpen2"));
    fixture.viewMgr().close(LUCKY_BAG);
    roundTrip();
    // The answer still shows its prizes and keeps them; the window's timer is gone with it.
    EXPECT_NE(opened(AWARDS_VIEW), nullptr);
    EXPECT_EQ(model().getInfo()->selfRecords.size(), 10U);
    // Gives a timer left by the closed window time to fire, which would show up as a failure here.
    advance(2.5);

    fixture.viewMgr().close(AWARDS_VIEW);
    LuckyBagView& again = open();
    tapOn(part(again, "btnOpen1"));
    // The second half drops the connection with an opening unanswered, then closes the window and
    // resets the controllers. This covers a request whose answer will not come and whose owners
    // are gone.
    server.dropConnections();
    advance(1);
    fixture.viewMgr().close(LUCKY_BAG);
    ctrls().reset();
    // Time runs on after the reset, so a late callback would meet the destroyed controllers now
    // and not after the test.
    advance(2.5);
    EXPECT_FALSE(isOpen());
}

TEST_F(LuckyBagViewTest, TheOwnPrizesButtonOpensTheRecords) {
    // The records window is replaced, since this test is about the button and not about its
    // content.
    standIn(LUCKY_BAG_RECORD);
    LuckyBagView& view = open();
    tapOn(part(view, "btnMyAwards"));
    EXPECT_NE(opened(LUCKY_BAG_RECORD), nullptr);
    tapOn(part(view, "btnClose"));
    // Closing is checked after a short run, which gives the window time to go.
    run(0.1);
    EXPECT_FALSE(isOpen());
}

}  // namespace
}  // namespace ondavel::test
