// The shop by real taps, over a role logged in on the local server: its tab, its cards, the purchase on each
// platform and what the server's pushes bring.
#include "app/views/shop/shop_view.h"

#include <fmt/printf.h>
#include <gtest/gtest.h>

#include "app/ctrls/activity_ctrl.h"
#include "app/ctrls/login_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/ctrls/shop_ctrl.h"
#include "app/errors/errmsg.h"
#include "app/messages/m_role.h"
#include "app/platform/stand_in_host.h"
#include "app/views/component/award_view_name.h"
#include "app/views/component/awards_view_name.h"
#include "app/views/component/tab_strip.h"
#include "devserver/game_client.h"
#include "devserver/role_record.h"
#include "devserver/server_state.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "lib/rich_text/html_label.h"
#include "proto/role.pb.h"
#include "support/app/screen.h"
#include "support/app/server_fixture.h"
#include "support/app/shots.h"
#include "support/touches.h"

namespace ondavel::test {
namespace {

using Tab = ShopConst::Tab;

constexpr int32_t SERVER_ID = 7;
constexpr const char* ACCOUNT = "diver01";
constexpr int MONTH_CARD = 106;

// Each test starts with the role's data already on the client. The two award windows are stood in,
// so a test reads the parameters they were opened with through opened().
class ShopViewTest : public ServerTest {
protected:
    // The role id, account and server id go into the models before the role is asked for. A fatal
    // assertion in SetUp makes gtest skip the test body, so no test runs on a role that has not
    // arrived.
    void SetUp() override {
        ServerTest::SetUp();
        role().setRoleId(roleId);
        login().setAuthInfo({.accountName = ACCOUNT});
        login().setServerId(SERVER_ID);
        ctrls().get<RoleCtrl>().getRoleInfo(roleId);
        ASSERT_TRUE(pumpUntil([&] { return role().hasRoleInfo(); }));
        standIn(AWARD_VIEW);
        standIn(AWARDS_VIEW);
    }
    // Takes down the host that phone() may have put in. The reference phone() returned is dead
    // from here on.
    void TearDown() override { engine().setHost(nullptr); }

    RoleModel& role() { return ctrls().get<RoleCtrl>().getModel(); }
    LoginModel& login() { return ctrls().get<LoginCtrl>().getModel(); }
    // Opens the shop and waits for its status and days, and for the cards to slide in.
    ShopView& open(ShopViewParams params = {}) {
        auto& view = static_cast<ShopView&>(fixture.viewMgr().show(SHOP_VIEW, params));
        roundTrip();
        run(1);
        return view;
    }
    void close() {
        fixture.viewMgr().close(SHOP_VIEW);
        run(0.1);
    }
    // Returns a reference into the view's own list, so it lasts only as long as that list does. An
    // unknown id throws, which gtest reports as a failure of the running test.
    const ShopView::Card& card(ShopView& view, int id) {
        for (const auto& card : view.cards())
            if (card.row.id == id) return card;
        throw std::runtime_error("no card " + std::to_string(id));
    }
    // The round trip after the tap also serves the purchases that must not happen: a request sent
    // by mistake would have reached the server before the checks that follow.
    void buy(ShopView& view, int id) {
        tapOn(*card(view, id).buy);
        roundTrip();
    }
    // Compares translated texts, so it takes a key of the text table, not the wording on the
    // screen.
    bool hasTip(const std::string& key) {
        const auto shown = tips(1);
        return std::find(shown.begin(), shown.end(), _T(key)) != shown.end();
    }
    // Keeps the order of the cards on the view, so comparing with a list checks the order as well
    // as the set.
    std::vector<int> cardIds(ShopView& view) {
        std::vector<int> ids;
        for (const auto& card : view.cards()) ids.push_back(card.row.id);
        return ids;
    }
    // Reads the first tab only. The cast to a reference throws std::bad_cast if that child is not
    // a Text.
    static std::string tabName(const ShopView& view) {
        return dynamic_cast<Text&>(*ViewBase::seekChild(view.tabStrip().item(0), "txtTabName")).text();
    }
    // The reference is taken before the pointer is moved. The move changes the owner, not the
    // address, so the test can go on reading the calls while the engine owns the host.
    StandInHost& phone(Platform platform) {
        auto standIn = std::make_unique<StandInHost>();
        StandInHost& host = *standIn;
        engine().setHost(std::move(standIn));
        engine().setPlatform(platform);
        return host;
    }

    Shots shots;
};

TEST_F(ShopViewTest, EveryIndexOpensTheOneTabWithTheMonthCardFirst) {
    // The last two entries are the odd ones: a number cast straight to Tab, and no index at all.
    // They must land on the same tab as the named ones.
    const std::optional<Tab> indices[] = {Tab::GOLD, Tab::GUN, Tab::GIFT, Tab::BAG, static_cast<Tab>(0), std::nullopt};
    for (const auto& index : indices) {
        ShopView& view = open({.index = index});
        EXPECT_EQ(view.currentTab(), 1);
        ASSERT_EQ(view.tabStrip().size(), 1U);
        EXPECT_EQ(view.tabStrip().current(), 0U);
        EXPECT_TRUE(ViewBase::seekChild(view.tabStrip().item(0), TabStrip::SELECTED)->visible());
        // The month card leads although its id is the highest; the packs follow in ascending
        // order.
        EXPECT_EQ(cardIds(view), (std::vector<int>{106, 101, 102, 103, 104, 105}));
        close();
    }
    ShopView& view = open();
    shots.shoot("shop_gold", {100, 50, 824, 476});
    const auto& pack = card(view, 101);
    EXPECT_EQ(tabName(view), _T("SHOP_TAB_GUN"));
    EXPECT_EQ(pack.buyLabel->text(), "6" + _T("SHOP_BUY_UNIT"));
    EXPECT_TRUE(pack.desc2->visible());
    // A new role has no days of month card: its day line is empty.
    EXPECT_EQ(card(view, MONTH_CARD).desc1->getString(), "");

    // Touching the one tab rebuilds nothing, and buying still works.
    const Node* before = pack.node;
    tapOn(*view.tabStrip().item(0));
    EXPECT_EQ(view.tabStrip().current(), 0U);
    EXPECT_EQ(card(view, 101).node, before);
    buy(view, 101);
    EXPECT_TRUE(hasTip("SHOP_BUY_SUCCESS"));
}

TEST_F(ShopViewTest, WithoutTheServerTheListStaysEmptyAndTheWindowCloses) {
    session().close();
    // Shown directly instead of through open(), which would wait for a round trip on the session
    // just closed.
    auto& view = static_cast<ShopView&>(fixture.viewMgr().show(SHOP_VIEW));
    const auto shown = tips(1);
    // Opening asks for two things, the status and the days of the month card. Each request fails
    // on its own and leaves its own tip, hence two.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), errmsg(SystemError::network)), 2);
    EXPECT_TRUE(view.cards().empty());
    EXPECT_FALSE(ctrls().get<ShopCtrl>().getModel().getShopInfo().has_value());
    tapOn(*view.getCloseButton());
    run(0.1);
    EXPECT_FALSE(fixture.viewMgr().isOpen(SHOP_VIEW));
}

TEST_F(ShopViewTest, TheStoreEditionSellsOnlyItsStoreRows) {
    FuncStatus switches;
    // The switches are in the login model before the shop opens, since the rows and the tab's name
    // are checked as they stand right after opening.
    switches.set(std::string(FuncStatus::APPSTORE.name), true);
    login().setFuncStatus(switches);
    ShopView& view = open();
    EXPECT_EQ(cardIds(view), (std::vector<int>{401, 402}));
    EXPECT_EQ(tabName(view), _T("SHOP_TAB_GOLD"));
}

TEST_F(ShopViewTest, ADesktopPurchaseShowsTheAwardAndTheBalanceFollowsTheServer) {
    ShopView& view = open();
    const int64_t before = serverRole().gold;
    buy(view, 101);
    EXPECT_TRUE(hasTip("SHOP_BUY_SUCCESS"));
    // The first purchase of a pack brings its first-buy gold too, shown as one award.
    ASSERT_NE(opened(AWARD_VIEW), nullptr);
    // 54000 is the pack's 45000 and 9000 for the first purchase; the second purchase below brings
    // the 45000 alone.
    EXPECT_EQ(opened(AWARD_VIEW)->desc, "54000金币");
    EXPECT_EQ(serverRole().gold, before + 54'000);
    EXPECT_EQ(role().getGold(), serverRole().gold);
    // The amount charged equals the 6 on the pack's buy label.
    EXPECT_EQ(role().getChargeNum(), 6);
    EXPECT_TRUE(ctrls().get<ActivityCtrl>().getModel().isFirstCharge());
    // The pack's first-buy line goes; the others keep theirs.
    EXPECT_FALSE(card(view, 101).desc2->visible());
    EXPECT_TRUE(card(view, 102).desc2->visible());
    // The first award window has to go, or opened() could find it again and the second purchase
    // would be checked against old text.
    fixture.viewMgr().close(AWARD_VIEW);

    buy(view, 101);
    ASSERT_NE(opened(AWARD_VIEW), nullptr);
    EXPECT_EQ(opened(AWARD_VIEW)->desc, "45000金币");
    // Both purchases together: 54000 + 45000 = 99000.
    EXPECT_EQ(role().getGold(), before + 99'000);
}

TEST_F(ShopViewTest, TheMonthCardBringsItsCannonAndGoldAndCountsItsDays) {
    ShopView& view = open();
    buy(view, MONTH_CARD);
    // A second round trip: the one in buy() covers the purchase, this one the request for the days
    // that follows it.
    roundTrip();
    ASSERT_NE(opened(AWARDS_VIEW), nullptr);
    const auto& awards = opened(AWARDS_VIEW)->awards;
    ASSERT_EQ(awards.size(), 2U);
    EXPECT_EQ(awards[0].name, "冰封领域");
    EXPECT_EQ(awards[0].icon, "gun_11");
    EXPECT_EQ(awards[1].name, "76000金币");
    EXPECT_EQ(awards[1].goodsId, 1);
    // The days were asked for again after the purchase.
    EXPECT_EQ(card(view, MONTH_CARD).desc1->getString(), fmt::sprintf(_T("SHOP_MONTH_CARD_DAY_TIME"), 30));
    // The card's own line says what it gives, and stays.
    EXPECT_TRUE(card(view, MONTH_CARD).desc2->visible());
    shots.shoot("shop_month_card_bought", {100, 50, 824, 476});
}

TEST_F(ShopViewTest, AMonthCardWithThreeDaysLeftSaysSo) {
    // Set on the server before the shop opens, because the days are asked for on opening. The end
    // is a time in seconds, three days of 86400 ahead.
    serverRole().monthCardEnd = server.state().now() + 3 * 86'400;
    ShopView& view = open();
    EXPECT_EQ(card(view, MONTH_CARD).desc1->getString(), fmt::sprintf(_T("SHOP_MONTH_CARD_DAY_TIME"), 3));
}

TEST_F(ShopViewTest, ThePushAloneDecidesWhatIsShown) {
    ShopView& view = open();
    struct Case {
        int row;
        bool isFirst;
        std::optional<std::string> award;
    };
    // Rows of no tab show nothing, yet the cards update and the player counts as having recharged.
    const Case cases[] = {{105, true, "8233500金币"}, {105, false, "7485000金币"}, {1, true, {}}, {201, true, {}}};
    for (const Case& c : cases) {
        // Cleared for each case, so the flag seen afterwards was set by this case's push and not
        // by an earlier one.
        ctrls().get<ActivityCtrl>().getModel().setFirstCharge(false);
        int updates = 0;
        // Declared after the counter and so destroyed before it: the listener ends with its case
        // and cannot count into a variable that is gone.
        Lifetime listening;
        ctrls().get<ShopCtrl>().getModel().addEventListener(ShopModel::EVENT_UPDATE_SHOP_ITEM_STATE, listening,
                                                            [&] { ++updates; });
        // Only the message is sent. The role's record on the server is left alone, which is why
        // the gold must not move.
        toRole([&](GameClient& client) {
            role::ChargeSuccessInfo info;
            info.set_shop_index(c.row);
            info.set_is_first(c.isFirst);
            client.push(M_Role::onChargeSuccess, info);
        });
        roundTrip();
        EXPECT_EQ(updates, 1) << c.row;
        EXPECT_TRUE(ctrls().get<ActivityCtrl>().getModel().isFirstCharge()) << c.row;
        if (c.award) {
            ASSERT_NE(opened(AWARD_VIEW), nullptr) << c.row;
            EXPECT_EQ(opened(AWARD_VIEW)->desc, *c.award);
            fixture.viewMgr().close(AWARD_VIEW);
            run(0.1);
        } else {
            EXPECT_EQ(opened(AWARD_VIEW), nullptr) << c.row;
        }
    }
    // Nothing was bought through the server: the wallet is as it was.
    EXPECT_EQ(role().getGold(), serverRole().gold);
    EXPECT_FALSE(card(view, 105).desc2->visible());
}

TEST_F(ShopViewTest, TheRechargeSwitchRefusesEveryPurchaseWithItsTip) {
    FuncStatus switches;
    // The switch works in reverse of what one may expect: turned on, it closes recharging.
    switches.set(std::string(FuncStatus::RECHARGE.name), true);
    login().setFuncStatus(switches);
    ShopView& view = open();
    buy(view, 101);
    // The whole list is compared, so a success tip beside the refusal would fail too.
    EXPECT_EQ(tips(1), std::vector<std::string>{"功能暂未开放, 敬请期待!"});
    EXPECT_EQ(serverRole().chargeNum, 0);
}

TEST_F(ShopViewTest, AndroidHandsTheOrderToTheHostAndIosStartsNothing) {
    StandInHost& host = phone(Platform::android);
    ShopView& view = open();
    buy(view, MONTH_CARD);
    // Asserted before last() is dereferenced below, as the argument count is before the arguments
    // are indexed.
    ASSERT_EQ(host.count("buy"), 1);
    const HostCall& call = *host.last("buy");
    ASSERT_EQ(call.args.size(), 2U);
    // Five fields joined by ###: server, account, role, row and the row's name, so it begins with
    // 7###diver01###. std::get throws if the argument is not a string.
    EXPECT_EQ(std::get<std::string>(call.args[0]),
              fmt::format("{}###{}###{}###106###月卡", SERVER_ID, ACCOUNT, roleId));
    EXPECT_TRUE(std::holds_alternative<HostCallback>(call.args[1]));
    // The payment runs outside: nothing reached the server, and nothing is shown until its push.
    EXPECT_EQ(serverRole().chargeNum, 0);
    EXPECT_EQ(opened(AWARDS_VIEW), nullptr);

    // An order whose field holds the separator is not formed at all.
    login().setAuthInfo({.accountName = "sea###bass"});
    buy(view, 101);
    EXPECT_EQ(host.count("buy"), 1);

    // The platform changes while the shop is open, so the purchase has to look at it on the tap
    // and not when the view was made.
    engine().setPlatform(Platform::ios);
    buy(view, 101);
    EXPECT_EQ(host.count("buy"), 1);
    EXPECT_EQ(serverRole().chargeNum, 0);
    EXPECT_TRUE(tips(1).empty());
}

}  // namespace
}  // namespace ondavel::test
