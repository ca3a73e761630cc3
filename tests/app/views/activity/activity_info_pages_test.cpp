// The activity centre's info pages and the boss kill records by real taps against the local server. The shipped
// table gives these rows no tab, so each page is built from its row as the centre builds it and laid in the open
// centre's page area.
#include <gtest/gtest.h>

#include "app/ctrls/activity_ctrl.h"
#include "app/ctrls/boss_ctrl.h"
#include "app/ctrls/login_ctrl.h"
#include "app/messages/m_boss.h"
#include "app/models/activity/activity_const.h"
#include "app/views/activity/activity_boss_record.h"
#include "app/views/activity/activity_info_page.h"
#include "app/views/activity/activity_pages.h"
#include "app/views/activity/activity_view.h"
#include "app/views/setting/setting_view_name.h"
#include "app/views/share/share_view_name.h"
#include "app/views/shop/shop_view_name.h"
#include "config/prize.h"
#include "devserver/server_state.h"
#include "engine/engine.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "lib/rich_text/html_label.h"
#include "support/app/screen.h"
#include "support/app/server_fixture.h"
#include "support/app/shots.h"
#include "support/touches.h"

namespace ondavel::test {
namespace {

using namespace ActivityConst::ActivityIds;

// Opens the activity centre, lays one page in it and reads from the local server how often a
// request arrived.
class ActivityInfoPagesTest : public ServerTest {
protected:
    // The page of activity `id` in the open centre, whose close handler counts its runs.
    ActivityInfoPage& page(int id, ActivityConfig row = {}) {
        auto& centre = fixture.viewMgr().show(ACTIVITY_VIEW, {.closeHandler = [this] { ++handled; }});
        run(0.1);
        // An id of 0, the default, stands for the shipped row, so a test that passes its own row
        // has to give it another id.
        if (row.id == 0) row = *_C<ActivityConfig>().find(id);
        std::unique_ptr<Node> made = ActivityPages::make(row);
        EXPECT_NE(made, nullptr);
        // add takes over the page, so the reference is good only while the centre keeps it. The
        // cast throws if the row made another kind of page, which fails the test.
        auto& added = dynamic_cast<ActivityInfoPage&>(part(centre, "pnlContent").add(std::move(made)));
        run(0.1);
        return added;
    }
    bool centreOpen() { return fixture.viewMgr().isOpen(ACTIVITY_VIEW); }
    // Counted at the server and in total for the test, so a list shown from the client's own model
    // does not raise it.
    int asked(const Request<NoBody, boss::BossKillList>& m) { return server.state().faults().received(m.id); }
    int askedMine() { return server.state().faults().received(M_Boss::getMyKillInfo.id); }

    int handled = 0;
    Shots shots;
};

TEST_F(ActivityInfoPagesTest, TheBindingPageShowsItsAwardAndLeadsToTheBindingTab) {
    // Put in place before the tap, so that opened() can hand back the parameters the button passed
    // on.
    standIn(SETTING_VIEW);
    ActivityInfoPage& bind = page(BIND_PHONE);
    const auto& icon = part<ImageView>(bind, "imgIcon").picture().frame();
    ASSERT_NE(icon, nullptr);
    // Compares the texture objects, not just names: the icon has to be the image the cache holds.
    // The assertion before it stops the test on a null frame, which this line would dereference.
    EXPECT_EQ(icon->texture, engine().textures().find("icon/gold_big.png"));
    EXPECT_EQ(part<Text>(bind, "txtNum").text(), "x5000");
    EXPECT_EQ(part<Text>(bind, "txtBtn").text(), _T("ACTIVITY_BTN_BIND"));
    EXPECT_EQ(bind.content().getString(), _C<ActivityConfig>().find(BIND_PHONE)->content);
    shots.shoot("activity_bind_page");
    tapOn(part(bind, "btnEnter"));
    EXPECT_FALSE(centreOpen());
    // Leaving by the page's button closes the centre without running its close handler.
    EXPECT_EQ(handled, 0);
    const SettingViewParams* setting = opened(SETTING_VIEW);
    ASSERT_NE(setting, nullptr);
    EXPECT_EQ(setting->index, SettingConst::Tab::BIND_PHONE);
    EXPECT_EQ(setting->bindSource.value, LoginConst::Funnel::ACTIVITY_BIND.value);
}

TEST_F(ActivityInfoPagesTest, TheBagPageLeadsToTheShopsBagTab) {
    standIn(SHOP_VIEW);
    ActivityInfoPage& bag = page(GOLD_BAG);
    // This page names its parts btnTxt and btnGoto, where the binding page has txtBtn and
    // btnEnter; a lookup has to use the names of the page at hand.
    EXPECT_EQ(part<Text>(bag, "btnTxt").text(), _T("ACTIVITY_ENTER"));
    tapOn(part(bag, "btnGoto"));
    EXPECT_FALSE(centreOpen());
    const ShopViewParams* shop = opened(SHOP_VIEW);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->index, ShopConst::Tab::BAG);
}

TEST_F(ActivityInfoPagesTest, TheSharePageHasNoButtonWhileSharingIsSwitchedOff) {
    standIn(SHARE_VIEW);
    ActivityInfoPage& shown = page(DAY_SHARE);
    EXPECT_EQ(part<Text>(shown, "txtNum").text(), "x2000");
    tapOn(part(shown, "btnEnter"));
    EXPECT_NE(opened(SHARE_VIEW), nullptr);

    FuncStatus off;
    // In FuncStatus true marks a function as switched off, so this takes sharing away.
    off.set("share", true);
    ctrls().get<LoginCtrl>().getModel().setFuncStatus(off);
    // Built after the change, so this covers a page made while sharing is off, not one already on
    // show.
    ActivityInfoPage& hidden = page(DAY_SHARE);
    EXPECT_FALSE(part(hidden, "btnEnter").visible());
    EXPECT_TRUE(part(hidden, "imgIcon").visible());
    EXPECT_EQ(part<Text>(hidden, "txtNum").text(), "x2000");
}

TEST_F(ActivityInfoPagesTest, ATextTallerThanItsListScrollsAndAShortOneSitsAtTheTopWithItsDates) {
    // The dates come from the server, so its answer has to be in the model before the page is
    // built.
    ctrls().get<ActivityCtrl>().getActivityTime();
    roundTrip();
    ActivityInfoPage& shortOne = page(RED_PACKET);
    auto& list = part<ListView>(shortOne, "listContent");
    // Equal heights mean that there is nothing to scroll.
    EXPECT_FLOAT_EQ(list.innerSize().height, list.size().height);
    // The row's "%s" shows the activity's dates, never the mark itself.
    const std::string shown = shortOne.content().getString();
    EXPECT_EQ(shown.find("%s"), std::string::npos);
    // Only the first line, up to the line break, is compared with the model's wording; the rest is
    // taken from the shown text itself.
    EXPECT_EQ(shown, ctrls().get<ActivityCtrl>().getModel().replaceContentTime(
                         "<font color=#ffe400>活动时间: </font><font>{date}</font>", RED_PACKET) +
                         shown.substr(shown.find("<br/>")));
    // A literal date, since the comparison above would not notice page and model agreeing on a
    // wrong one.
    EXPECT_NE(shown.find("2025年12月31日"), std::string::npos);
    const Node& label = shortOne.content();
    // The label's top edge, whatever its anchor: at y 150 with height 100 and anchor 0.5 it is 150
    // + 100 * 0.5 = 200. It has to meet the top of the list's inner area to within one unit.
    EXPECT_NEAR(label.position().y + label.size().height * (1 - label.anchor().y), list.innerSize().height, 1);

    // A copy, so the shared table row stays as it is for others; it keeps the id FRUIT, so page()
    // uses it instead of the shipped row.
    ActivityConfig tall = *_C<ActivityConfig>().find(FRUIT);
    for (int i = 0; i < 5; ++i)
        tall.content += "<br/><font>三个相同的水果连成一线即可赢得大奖。</font><br/><font>每天开放。</font>";
    ActivityInfoPage& longOne = page(FRUIT, tall);
    auto& scrolled = part<ListView>(longOne, "listContent");
    EXPECT_GT(scrolled.innerSize().height, scrolled.size().height);
    EXPECT_EQ(part<Button>(longOne, "btnEnter").titleText(), _T("ACTIVITY_ENTER"));
}

TEST_F(ActivityInfoPagesTest, TheBossRecordsAskAgainOnEachSwitchAndColourTheOwnStates) {
    ActivityInfoPage& bossPage = page(BOSS_COMING);
    tapOn(part(bossPage, "btnGoto"));
    EXPECT_FALSE(centreOpen());
    auto* records = dynamic_cast<ActivityBossRecord*>(fixture.viewMgr().getViewByName(ACTIVITY_BOSS_RECORD));
    ASSERT_NE(records, nullptr);
    roundTrip();
    // Opening the records asks once, before a tab is tapped.
    EXPECT_EQ(asked(M_Boss::getKillInfo), 1);
    auto& list = part<ListView>(*records, "listRecord");
    ASSERT_EQ(list.itemCount(), 4U);
    // Columns count from 1, as the part names do. In the general list they hold date, name and
    // prize; in the own list the second is the date and the third the state.
    const auto cell = [&](size_t row, int k) -> Text& {
        return dynamic_cast<Text&>(*ViewBase::seekChild(list.itemAt(row), "txtContent" + std::to_string(k)));
    };
    EXPECT_EQ(cell(0, 2).text(), "深海渔夫");
    // Compares the length alone, 10 characters, so the day itself is left open.
    EXPECT_EQ(cell(0, 1).text().size(), std::string("2025-12-31").size());
    EXPECT_EQ(cell(0, 3).text(), _C<Prize>().rows().front().name);
    shots.shoot("boss_records");

    tapOn(part(*records, "tabItem1"));
    roundTrip();
    // The first tab is already chosen, so tapping it sends nothing.
    EXPECT_EQ(asked(M_Boss::getKillInfo), 1);
    tapOn(part(*records, "tabItem2"));
    roundTrip();
    EXPECT_EQ(askedMine(), 1);
    // The four rows of the general list have to go even though the own list brings none.
    EXPECT_EQ(list.itemCount(), 0U);
    EXPECT_EQ(part<Text>(*records, "txtTitle3").text(), _T("ACTIVITY_BOSS_TITLE_3"));
    tapOn(part(*records, "tabItem1"));
    roundTrip();
    // Coming back asks anew instead of showing the list received before, hence 2.
    EXPECT_EQ(asked(M_Boss::getKillInfo), 2);
    EXPECT_EQ(part<Text>(*records, "txtTitle3").text(), _T("ACTIVITY_BOSS_TITLE_1"));

    // Whatever list comes fills the rows: the own states in their colours, an unknown one empty.
    ctrls().get<BossCtrl>().getModel().setMyKillInfo(
        {{.prizeId = 1, .time = 0, .state = MyBossKillRecord::State::DOING},
         {.prizeId = 2, .time = 0, .state = MyBossKillRecord::State::FINISHED},
         {.prizeId = 2, .time = 0, .state = MyBossKillRecord::State{7}}});
    // The first tab is open at this moment, yet the own list fills the rows without a tap or a
    // request. The record with state 7 keeps its row.
    ASSERT_EQ(list.itemCount(), 3U);
    EXPECT_EQ(cell(0, 3).text(), _T("ACTIVITY_BOSS_KILL_STATE_1"));
    EXPECT_EQ(cell(0, 3).textColor(), (Color4{255, 60, 50, 255}));
    EXPECT_EQ(cell(1, 3).text(), _T("ACTIVITY_BOSS_KILL_STATE_2"));
    EXPECT_EQ(cell(1, 3).textColor(), (Color4{255, 222, 40, 255}));
    EXPECT_EQ(cell(2, 3).text(), "");
    EXPECT_EQ(cell(0, 2).text(), "1970-01-01");
}

}  // namespace
}  // namespace ondavel::test
