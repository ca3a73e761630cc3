// The wishing well by real taps against the local server: what the server draws from its pool is what the well
// shows, and the pool's counts follow only once a run has ended.
#include "app/views/wishwell/wishwell_view.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "app/ctrls/role_ctrl.h"
#include "app/ctrls/wishwell_ctrl.h"
#include "app/messages/m_role.h"
#include "app/messages/m_wish_pool.h"
#include "app/views/component/award_view_name.h"
#include "app/views/component/awards_view_name.h"
#include "app/views/component/rule_view_name.h"
#include "app/views/component/running_light_board.h"
#include "app/views/setting/setting_view_name.h"
#include "app/views/wishwell/my_wishwell_awards.h"
#include "config/rule_config.h"
#include "config/wish_well_config.h"
#include "devserver/game_client.h"
#include "devserver/server_state.h"
#include "engine/engine.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "support/app/screen.h"
#include "support/app/server_fixture.h"
#include "support/app/shots.h"
#include "support/logged_errors.h"
#include "support/touches.h"

namespace ondavel::test {
namespace {

// The id must exist in the table, since the result is dereferenced unchecked.
const WishWellConfig& cell(int id) {
    return *_C<WishWellConfig>().find(id);
}

// Drives the well through its buttons and reads both sides: the window's texts and lit cells, and
// the server's pool and last draw. Draws are random unless leaveOnly() narrows the pool, so a test
// either reads the result from drawn() or fixes it beforehand.
class WishwellViewTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        standIn(AWARD_VIEW);
        standIn(AWARDS_VIEW);
        // Hands the server's card count to the client's role directly, so both sides start from
        // the same balance.
        ctrls().get<RoleCtrl>().getModel().setTreasure(serverRole().treasure);
    }

    WishwellView& open() {
        auto& view = static_cast<WishwellView&>(fixture.viewMgr().show(WISHWELL));
        // The pool's counts come from the server, so the window's texts are complete only after
        // this round trip.
        roundTrip();
        return view;
    }
    bool isOpen() { return fixture.viewMgr().isOpen(WISHWELL); }
    WishPool& pool() { return server.state().wishPool(); }
    // Returns a copy of the cells drawn by this role's latest request, one entry for each wish; a
    // later draw doesn't change it.
    std::vector<int32_t> drawn() { return pool().wishers[roleId].lastDraw; }
    // Counts requests that reached the server, refused ones included. Zero means the client itself
    // held the wish back.
    int wishesAsked() { return server.state().faults().received(M_WishPool::makeWish.id); }
    std::string text(WishwellView& view, std::string_view name) { return part<Text>(view, name).text(); }
    // The featured panel that shows row `id`.
    Node& featured(WishwellView& view, int id) {
        // Panels are numbered from 1, and which row a panel shows is the view's choice, so the
        // panel is found by its row and not by its position.
        for (int k = 1; k <= WishwellView::FEATURED; ++k)
            if (view.featuredRow(k) == id) return part(view, "pnlAward_" + std::to_string(k));
        throw std::logic_error("no featured panel shows the row");
    }
    std::string featuredNum(WishwellView& view, int id) {
        return dynamic_cast<Text&>(*ViewBase::seekChild(&featured(view, id), "txtNum")).text();
    }
    std::vector<int> litCells(WishwellView& view) {
        std::vector<int> lit;
        // Cells are numbered from 1 as in the config, so the result can be compared with drawn ids
        // directly.
        for (int k = 1; k <= WishwellView::CELLS; ++k)
            if (view.board().isLit(k)) lit.push_back(k);
        return lit;
    }
    // True when all four buttons are disabled. False means at least one is enabled, not that all
    // are. The rules button is left out because it stays usable during a run.
    bool locked(WishwellView& view) {
        for (const char* name : {"btnClose", "btnOpen1", "btnOpen2", "btnMyAwards"})
            if (part<Widget>(view, name).enabled()) return false;
        return true;
    }
    void runToEnd(WishwellView& view) {
        // Goes 1.5 seconds past the base time in steps of a sixtieth, to cover the part of the run
        // beyond the base time.
        advance(WishwellView::BASE_TIME + 1.5, 1.0 / 60);
        EXPECT_FALSE(view.running());
        // The end of the run asks the server for the pool again, and this lets the answer reach
        // the texts.
        roundTrip();
    }
    // Leaves only `count` prizes of cell `id` in the pool, so the next draws are known.
    void leaveOnly(int id, int32_t count) {
        // num is a reference into the server's pool, so this rewrites the real counts. The open
        // window keeps its old numbers until it next asks for the pool.
        for (auto& [row, num] : pool().left) num = row == id ? count : 0;
    }

    Shots shots;
};

TEST_F(WishwellViewTest, OneWishRevealsTheServersCellAndThePoolFollowsOnlyAfterTheRun) {
    WishwellView& view = open();
    EXPECT_EQ(text(view, "txtLeftAwards"), "奖池剩余 100000/100000");
    // Each featured panel shows its own row and the pool's count of it.
    const int showcase[] = {3, 12, 13, 11, 6, 9, 15, 18};
    // The array counts from 0 and the panels from 1, hence k - 1.
    for (int k = 1; k <= WishwellView::FEATURED; ++k) EXPECT_EQ(view.featuredRow(k), showcase[k - 1]);
    EXPECT_EQ(featuredNum(view, 6), "剩余 40");
    EXPECT_EQ(text(view, "txtMyCard"), std::to_string(serverRole().treasure));
    shots.shoot("wishwell");

    // Read before the tap, because the server takes the price as soon as it draws.
    const int32_t cards = serverRole().treasure;
    tapOn(part(view, "btnOpen1"));
    roundTrip();
    // An assertion, since drawn()[0] below needs an entry.
    ASSERT_EQ(drawn().size(), 1U);
    const int won = drawn()[0];
    EXPECT_TRUE(view.running());
    EXPECT_TRUE(locked(view));
    // The cards follow the server's push at once; the pool waits for the light.
    EXPECT_EQ(text(view, "txtMyCard"), std::to_string(cards - WishPool::priceOne));
    EXPECT_EQ(text(view, "txtLeftAwards"), "奖池剩余 100000/100000");
    // The button is locked during the run, so this tap must leave the window open.
    tapOn(part(view, "btnClose"));
    EXPECT_TRUE(isOpen());
    // One second into the run the prize and the new count must still be held back, or they would
    // give the result away before the light stops.
    advance(1, 1.0 / 60);
    EXPECT_EQ(opened(AWARD_VIEW), nullptr);
    EXPECT_EQ(text(view, "txtLeftAwards"), "奖池剩余 100000/100000");

    runToEnd(view);
    // Ties the animation to the server: the one lit cell is the drawn one, whatever the draw was.
    EXPECT_EQ(litCells(view), std::vector<int>{won});
    const AwardViewParams* award = opened(AWARD_VIEW);
    ASSERT_NE(award, nullptr);
    EXPECT_EQ(award->desc, cell(won).content);
    EXPECT_EQ(award->icon, cell(won).icon);
    // One prize has left the full pool: 100000 - 1 = 99999.
    EXPECT_EQ(text(view, "txtLeftAwards"), "奖池剩余 99999/100000");
    EXPECT_FALSE(locked(view));
    tapOn(part(view, "btnClose"));
    EXPECT_FALSE(isOpen());
}

TEST_F(WishwellViewTest, TenWishesWithoutAPhoneOnlyOfferTheBindingAndOneWishNeedsNone) {
    standIn(SETTING_VIEW);
    WishwellView& view = open();
    tapOn(part(view, "btnOpen2"));
    roundTrip();
    // The missing phone is noticed on the client, so no wish is sent and no cards can be spent.
    EXPECT_EQ(wishesAsked(), 0);
    ViewBase* box = fixture.viewMgr().getViewByName(WishwellView::BIND_ALERT);
    ASSERT_NE(box, nullptr);
    shots.shoot("wishwell_bind");
    tapOn(part(*box, "btnCancel"));
    run(0.1);
    EXPECT_EQ(opened(SETTING_VIEW), nullptr);
    EXPECT_EQ(wishesAsked(), 0);

    // The same tap offers the binding again after a cancel; this time it is accepted.
    tapOn(part(view, "btnOpen2"));
    box = fixture.viewMgr().getViewByName(WishwellView::BIND_ALERT);
    ASSERT_NE(box, nullptr);
    tapOn(part(*box, "btnOk"));
    const SettingViewParams* setting = opened(SETTING_VIEW);
    ASSERT_NE(setting, nullptr);
    EXPECT_EQ(setting->index, SettingConst::Tab::BIND_PHONE);
    // Tells the settings window where the binding was started from.
    EXPECT_EQ(setting->bindSource.value, "wishwellBind");
    EXPECT_EQ(wishesAsked(), 0);
    fixture.viewMgr().close(SETTING_VIEW);

    tapOn(part(view, "btnOpen1"));
    roundTrip();
    EXPECT_EQ(wishesAsked(), 1);
    EXPECT_TRUE(view.running());
}

TEST_F(WishwellViewTest, TenWishesOfOneCellLightItOnceAndAwardEachWish) {
    RoleModel& role = ctrls().get<RoleCtrl>().getModel();
    // A copy is changed and set back, so the rest of the role info stays as it was. The number is
    // set in the client's role alone, which is where the window's check for a phone is made.
    RoleInfo info = role.getRoleInfo();
    info.mobileNum = "13900000000";
    role.setRoleInfo(info);
    WishwellView& view = open();
    // Ten prizes of cell 6 and nothing else, so ten wishes must all draw 6 and use the pool up.
    leaveOnly(6, 10);
    const int32_t cards = serverRole().treasure;
    tapOn(part(view, "btnOpen2"));
    roundTrip();
    EXPECT_EQ(drawn(), std::vector<int32_t>(10, 6));
    EXPECT_EQ(serverRole().treasure, cards - WishPool::priceTen);
    ASSERT_TRUE(view.running());
    runToEnd(view);
    // Ten hits on one cell still light a single cell, while the awards below list each wish.
    EXPECT_EQ(litCells(view), std::vector<int>{6});
    const AwardsViewParams* awards = opened(AWARDS_VIEW);
    ASSERT_NE(awards, nullptr);
    ASSERT_EQ(awards->awards.size(), 10U);
    for (const auto& each : awards->awards) EXPECT_EQ(each.name, cell(6).content);
    // The pool is empty now, and so is the featured row; the next wish fills it again.
    EXPECT_EQ(text(view, "txtLeftAwards"), "奖池剩余 0/100000");
    EXPECT_EQ(featuredNum(view, 6), "剩余 0");
    shots.shoot("wishwell_ten");
    fixture.viewMgr().close(AWARDS_VIEW);
    tapOn(part(view, "btnOpen1"));
    roundTrip();
    ASSERT_EQ(drawn().size(), 1U);
    runToEnd(view);
    // The empty pool is filled up to 100000 before the draw, and the wish then takes one: 99999.
    EXPECT_EQ(text(view, "txtLeftAwards"), "奖池剩余 99999/100000");
    EXPECT_EQ(pool().refills, 1);
}

TEST_F(WishwellViewTest, AWonCannonIsShownAndLeftToTheServer) {
    WishwellView& view = open();
    // Cell 3 is the cannon 大力神, and it is the single prize left, so the wish must draw it.
    leaveOnly(3, 1);
    // A copy on purpose: a reference would follow the role's list, and the comparison at the end
    // would compare the list with itself.
    const std::vector<int> guns = ctrls().get<RoleCtrl>().getModel().getGuns();
    tapOn(part(view, "btnOpen1"));
    roundTrip();
    ASSERT_EQ(drawn(), std::vector<int32_t>{3});
    runToEnd(view);
    ASSERT_NE(opened(AWARD_VIEW), nullptr);
    EXPECT_EQ(opened(AWARD_VIEW)->desc, "大力神");
    const auto& now = ctrls().get<RoleCtrl>().getModel().getGuns();
    // Counts cannon 10 before and after, so the check holds whether or not the role had one
    // already. Showing the prize must not add it on the client.
    EXPECT_EQ(std::count(now.begin(), now.end(), 10), std::count(guns.begin(), guns.end(), 10));
}

TEST_F(WishwellViewTest, ARefusedWishShowsItsTipAndLeavesTheWellUsable) {
    // One card short. SetUp has already copied the old count to the client, so this lowers the
    // server's side alone.
    serverRole().treasure = WishPool::priceOne - 1;
    WishwellView& view = open();
    tapOn(part(view, "btnOpen1"));
    roundTrip();
    EXPECT_EQ(tips(), std::vector<std::string>{"夺宝卡不足"});
    EXPECT_FALSE(view.running());
    EXPECT_FALSE(locked(view));
    EXPECT_EQ(serverRole().treasure, WishPool::priceOne - 1);
    // Exactly the price is enough, and it leaves zero cards.
    serverRole().treasure = WishPool::priceOne;
    tapOn(part(view, "btnOpen1"));
    roundTrip();
    EXPECT_TRUE(view.running());
    EXPECT_EQ(serverRole().treasure, 0);
}

TEST_F(WishwellViewTest, ClosingMidRunOrLosingTheConnectionLeavesNoTimerAndHoldsNoPush) {
    // The number of timers before the window opens, the measure for whatever a closed window might
    // leave behind.
    const size_t timers = fixture.engine().scheduler().size();
    {
        WishwellView& view = open();
        tapOn(part(view, "btnOpen1"));
        roundTrip();
        ASSERT_TRUE(view.running());
        fixture.viewMgr().close(WISHWELL);
        // Runs past the time when the award would have shown, so a timer that survived the close
        // would be noticed.
        advance(WishwellView::BASE_TIME + 1.5, 0.1);
    }
    EXPECT_EQ(opened(AWARD_VIEW), nullptr);
    EXPECT_EQ(fixture.engine().scheduler().size(), timers);
    // Balance pushes reach the role at once.
    toRole([](GameClient& client) { client.push(M_Role::onTreasureUpdate, 77); });
    roundTrip();
    EXPECT_EQ(ctrls().get<RoleCtrl>().getModel().getTreasure(), 77);

    WishwellView& view = open();
    tapOn(part(view, "btnOpen1"));
    roundTrip();
    ASSERT_TRUE(view.running());
    {
        // The run ends with the connection gone: the drawn prize shows, and the pool's request fails quietly.
        ExpectLoggedErrors lost;
        // The draw was answered before this, so the view already has what it needs to finish the
        // run.
        server.dropConnections();
        advance(WishwellView::BASE_TIME + 1.5, 1.0 / 60);
        EXPECT_FALSE(view.running());
        EXPECT_NE(opened(AWARD_VIEW), nullptr);
        fixture.viewMgr().close(WISHWELL);
        advance(1, 0.1);
    }
    EXPECT_FALSE(isOpen());
    // The lost connection's own timers went with it.
    EXPECT_LE(fixture.engine().scheduler().size(), timers);
}

TEST_F(WishwellViewTest, AResetOfTheControllersMidRunLeavesTheWellToFinishAlone) {
    WishwellView& view = open();
    tapOn(part(view, "btnOpen1"));
    roundTrip();
    ASSERT_TRUE(view.running());
    // Drops the controllers while the view is still running, so the rest of the run must not
    // depend on the old ones.
    ctrls().reset();
    runToEnd(view);
    // The award still shows, and the pool is asked for by the controller made afresh.
    EXPECT_NE(opened(AWARD_VIEW), nullptr);
    EXPECT_FALSE(locked(view));
    EXPECT_NE(ctrls().get<WishwellCtrl>().getModel().getInfo(), nullptr);
    tapOn(part(view, "btnClose"));
    run(0.1);
    EXPECT_FALSE(isOpen());
}

TEST_F(WishwellViewTest, TheRulesStayUsableDuringARunAndTheOwnPrizesListTheServersRecords) {
    standIn(RULE_VIEW);
    WishwellView& view = open();
    leaveOnly(11, 1);
    tapOn(part(view, "btnOpen1"));
    roundTrip();
    ASSERT_TRUE(view.running());
    // The rules button is the one tapped during the run here, and it must still open its window.
    tapOn(part(view, "btnRule"));
    const RuleViewParams* rules = opened(RULE_VIEW);
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(rules->title, _C<RuleConfig>().find("wish_well")->name);
    fixture.viewMgr().close(RULE_VIEW);
    runToEnd(view);
    // Closed before the next tap, so the award window isn't left open over the well.
    fixture.viewMgr().close(AWARD_VIEW);

    tapOn(part(view, "btnMyAwards"));
    roundTrip();
    auto* records = dynamic_cast<MyWishwellAwards*>(fixture.viewMgr().getViewByName(MY_WISHWELL));
    ASSERT_NE(records, nullptr);
    const auto rows = records->list().items();
    // One wish was made, so one record is expected; the assertion guards rows[0] below.
    ASSERT_EQ(rows.size(), 1U);
    // A real prize waits to be handed over: the first state.
    EXPECT_NE(textsUnder(*rows[0]).find(cell(11).content), std::string::npos);
    EXPECT_NE(textsUnder(*rows[0]).find(_T("LUCKY_BAG_RECORD_STATE_1")), std::string::npos);
    shots.shoot("my_wishwell");
}

TEST_F(WishwellViewTest, TheDatesFollowTheActivityWindowAfterTheFirstSecond) {
    WishwellView& view = open();
    EXPECT_EQ(text(view, "txtTime"), "");
    // Just over a second, enough for the one-second update to come round once; before it the text
    // is empty.
    advance(1.1);
    EXPECT_EQ(text(view, "txtTime"), _T("WISHWELL_TIME_OUT"));
}

}  // namespace
}  // namespace ondavel::test
