// The recharge activities' window by real taps against the local server, on a clock inside an active cycle (and,
// for the ended cycle, the fixture's own clock, which falls in an idle part).
#include <gtest/gtest.h>

#include "app/ctrls/activity_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/messages/m_activity.h"
#include "app/models/activity/activity_const.h"
#include "app/views/component/award_view_name.h"
#include "app/views/recharge_activity/activity_recharge_content.h"
#include "app/views/recharge_activity/recharge_activity_view.h"
#include "devserver/server_state.h"
#include "engine/ui/button.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "lib/rich_text/html_label.h"
#include "support/app/screen.h"
#include "support/app/server_fixture.h"
#include "support/app/shots.h"
#include "support/touches.h"

namespace ondavel::test {
namespace {

// The end of an active part of both activities' cycles (1462723200 + k * 14 days + 7 days), and a moment one day,
// one hour, one minute and two seconds before it: the first tick shows one of each.
constexpr int64_t CYCLE_END = 1'768'147'200;
// This is 90061 seconds. SetUp starts one second earlier still, so the first tick of the countdown
// lands on exactly 1 day, 1 hour, 1 minute and 1 second.
constexpr int64_t ONE_OF_EACH = 86'400 + 3'600 + 60 + 1;

// The cast is to a reference, so a child that is not a Text throws here instead of comparing as an
// empty string.
std::string textOf(Node& card, const char* name) {
    return dynamic_cast<Text&>(*ViewBase::seekChild(&card, name)).text();
}

// Shared ground for both states of the cycle. This class leaves the clock alone and loads no role.
// Tests of a running activity take ActiveRechargeTest, while those of an ended or absent one use
// this class directly.
class RechargeActivityTest : public ServerTest {
protected:
    RechargeActivity& open() {
        // The prize window is replaced before anything can open it, so a claim leaves its
        // parameters for opened() to read.
        standIn(AWARD_VIEW);
        auto& view = static_cast<RechargeActivity&>(fixture.viewMgr().show(RECHARGE_ACTIVITY));
        // Up to the first tick of the countdown.
        if (ActivityRechargeContent* page = view.page(0)) {
            EXPECT_TRUE(pumpUntil([page] { return !page->countdown().getString().empty(); }));
        }
        roundTrip();
        return view;
    }
    std::vector<Node*> cards(ActivityRechargeContent& page) { return part<ListView>(page, "lvwCardList").items(); }
    Button& button(Node& card) { return dynamic_cast<Button&>(*ViewBase::seekChild(&card, "btnReceive")); }
    // A claimed card is tinted, so any colour other than white counts as dimmed.
    bool dimmed(Node& card) { return card.color() != colors::white; }
    // Counted on the server's side, by message id, so it shows what was really sent whatever the
    // window displays.
    int asked(const Request<int32_t, NoBody>& message) { return server.state().faults().received(message.id); }
    RoleModel& role() { return ctrls().get<RoleCtrl>().getModel(); }

    Shots shots;
};

// Sets the clock inside an active part, loads the role and the activity times, then records a
// recharge, all before a window opens.
class ActiveRechargeTest : public RechargeActivityTest {
protected:
    void SetUp() override {
        // The clock has to be moved before the base SetUp, so that the login already happens at
        // this time. It takes milliseconds, hence the factor of 1000.
        clock.setEpochMillis((CYCLE_END - ONE_OF_EACH - 1) * 1000);
        RechargeActivityTest::SetUp();
        ctrls().get<RoleCtrl>().getRoleInfo(roleId);
        ASSERT_TRUE(pumpUntil([&] { return role().hasRoleInfo(); }));
        ctrls().get<ActivityCtrl>().getActivityTime();
        roundTrip();
        // Recharged today: three daily tiers and one cumulative tier reached.
        serverRole().recharges.push_back({.time = server.state().now() - 60, .amount = 400'000});
    }
};

TEST_F(ActiveRechargeTest, BothTabsCountDownAndShowTheServersTiers) {
    RechargeActivity& view = open();
    ASSERT_EQ(view.tabRows().size(), 2U);
    ActivityRechargeContent* page = view.page(0);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->countdown().getString(), "[活動倒計時]:<font color=#00d914>1天1时1分1秒</font>");
    EXPECT_EQ(page->progress().getString(), "今日已累計充值:<font color=#00d914>400000</font>");
    const auto shown = cards(*page);
    ASSERT_EQ(shown.size(), 6U);
    EXPECT_EQ(textOf(*shown[0], "txtTitle"), "充值满60000");
    EXPECT_EQ(textOf(*shown[0], "txtAward"), "5000金币");
    // Card 2 is the last tier that 400000 reaches and card 3 the first it does not, so these two
    // lines pin the border between claiming and recharging.
    EXPECT_EQ(textOf(*shown[2], "txtStatus"), _T("RECHARGE_ACTIVITY_CAN_RECEIVE"));
    EXPECT_EQ(textOf(*shown[3], "txtStatus"), _T("FIGHT_ICON_RECHARGE"));
    EXPECT_FALSE(ViewBase::seekChild(shown[2], "imgBtnBg")->visible());
    EXPECT_TRUE(ViewBase::seekChild(shown[3], "imgBtnBg")->visible());
    shots.shoot("recharge_daily");

    // The second tab is found by its place among the panel's children, so reordering them breaks
    // this tap.
    tapOn(*view.getUIChild("pnlRechargeActivity")->children().at(2));
    ActivityRechargeContent* round = view.page(1);
    ASSERT_NE(round, nullptr);
    roundTrip();
    // The first page is hidden and not destroyed, which is why the pointer to it can still be used
    // here.
    EXPECT_FALSE(page->visible());
    EXPECT_EQ(round->progress().getString(), "已累計充值:<font color=#00d914>400000</font>");
    EXPECT_EQ(textOf(*cards(*round)[0], "txtStatus"), _T("RECHARGE_ACTIVITY_CAN_RECEIVE"));
    EXPECT_EQ(textOf(*cards(*round)[1], "txtStatus"), _T("FIGHT_ICON_RECHARGE"));
}

TEST_F(ActiveRechargeTest, AClaimPaysOnceAndStaysDimmedThroughTheNextAnswer) {
    RechargeActivity& view = open();
    ActivityRechargeContent& page = *view.page(0);
    // The second tier is claimed and not the first, so that a claim marking the wrong card would
    // be noticed.
    Node& card = *cards(page)[1];
    const int64_t gold = serverRole().gold;
    tapOn(button(card));
    roundTrip();
    EXPECT_EQ(role().getGold(), gold + 15000);
    EXPECT_EQ(role().getGold(), serverRole().gold);
    const AwardViewParams* award = opened(AWARD_VIEW);
    ASSERT_NE(award, nullptr);
    EXPECT_EQ(award->desc, "15000金币");
    EXPECT_TRUE(dimmed(card));
    EXPECT_FALSE(button(card).touchEnabled());
    EXPECT_EQ(textOf(card, "txtStatus"), _T("RECHARGE_ACTIVITY_HAVE_RECEIVE"));

    // A fresh answer replaces the model's tiers. The cards are fetched again afterwards instead of
    // reusing `card`, because the answer may redraw the list.
    ctrls().get<ActivityCtrl>().getDailyRechargeInfo();
    roundTrip();
    EXPECT_TRUE(dimmed(*cards(page)[1]));
    EXPECT_EQ(textOf(*cards(page)[1], "txtStatus"), _T("RECHARGE_ACTIVITY_HAVE_RECEIVE"));
    // The first tier was reached but not claimed, so it must stay bright.
    EXPECT_FALSE(dimmed(*cards(page)[0]));

    // A tier not reached leads to recharging: the window closes, and nothing is claimed.
    tapOn(button(*cards(page)[3]));
    EXPECT_FALSE(fixture.viewMgr().isOpen(RECHARGE_ACTIVITY));
    // The one request counted is the earlier claim. The tap on the unreached tier added none.
    EXPECT_EQ(asked(M_Activity::getDailyRechargeAward), 1);
}

TEST_F(ActiveRechargeTest, AClaimAnsweredAfterTheWindowClosedStillPaysAndTouchesNothingGone) {
    RechargeActivity& view = open();
    tapOn(button(*cards(*view.page(0))[0]));
    // Closed before the answer is waited for, so the claim is settled with no window left to
    // update. `view` must not be used from here on, and the checks read the role and the model
    // instead.
    fixture.viewMgr().close(RECHARGE_ACTIVITY);
    run(0.1);
    roundTrip();
    EXPECT_EQ(role().getGold(), serverRole().gold);
    const RechargeTierInfo& daily = ctrls().get<ActivityCtrl>().getModel().getDailyRechargeInfo();
    ASSERT_FALSE(daily.status.empty());
    EXPECT_EQ(daily.status[0], ActivityConst::Status::HAVE_RECEIVE);
}

TEST_F(ActiveRechargeTest, AShortListOrAnUnknownTierLeavesTheWindowUsable) {
    RechargeActivity& view = open();
    ActivityRechargeContent& page = *view.page(0);
    ActivityModel& model = ctrls().get<ActivityCtrl>().getModel();
    // One state for six tiers: the rest wait for a recharge.
    model.setDailyRechargeInfo({.status = {ActivityConst::Status::CAN_RECEIVE}, .price = 400'000});
    const auto shown = cards(page);
    ASSERT_EQ(shown.size(), 6U);
    EXPECT_EQ(textOf(*shown[0], "txtStatus"), _T("RECHARGE_ACTIVITY_CAN_RECEIVE"));
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_EQ(textOf(*shown[i], "txtStatus"), _T("FIGHT_ICON_RECHARGE"));

    // An award of a tier the table does not know shows nothing and dims no card.
    model.setDailyRechargeAward(99);
    EXPECT_EQ(opened(AWARD_VIEW), nullptr);
    for (Node* card : shown) EXPECT_FALSE(dimmed(*card));

    const int64_t gold = serverRole().gold;
    tapOn(button(*shown[0]));
    roundTrip();
    EXPECT_EQ(role().getGold(), gold + 5000);
    EXPECT_TRUE(dimmed(*cards(page)[0]));
}

TEST_F(RechargeActivityTest, AnEndedCycleSaysSoAndItsButtonsSendNothing) {
    ctrls().get<ActivityCtrl>().getActivityTime();
    roundTrip();
    serverRole().recharges.push_back({.time = server.state().now(), .amount = 400'000});
    RechargeActivity& view = open();
    ActivityRechargeContent& page = *view.page(0);
    // Zero or less means the cycle is over; the fixture's clock need not fall on its exact end.
    EXPECT_LE(page.leftTime(), 0);
    EXPECT_EQ(page.countdown().getString(), _T("RECHARGE_ACTIVITY_EXPIRED_1"));
    const auto shown = cards(page);
    tapOn(button(*shown[0]));
    EXPECT_EQ(tips(), std::vector<std::string>{_T("RECHARGE_ACTIVITY_EXPIRED_2")});
    // In an active cycle an unreached tier closes the window. Here it gives the same tip as a
    // reached one and the window stays.
    tapOn(button(*shown[5]));
    EXPECT_EQ(tips(), std::vector<std::string>{_T("RECHARGE_ACTIVITY_EXPIRED_2")});
    roundTrip();
    // The round trip comes first, so a request sent by either tap would have been counted by now.
    EXPECT_EQ(asked(M_Activity::getDailyRechargeAward), 0);
    EXPECT_TRUE(fixture.viewMgr().isOpen(RECHARGE_ACTIVITY));
}

TEST_F(RechargeActivityTest, WithNeitherActivityOpenTheWindowShowsNoTabAndClosesByItsButton) {
    ActivityModel& model = ctrls().get<ActivityCtrl>().getModel();
    model.setActivityTimeInfo({});
    RechargeActivity& view = open();
    EXPECT_TRUE(view.tabRows().empty());
    // Asking for a page that does not exist gives null, which open() relies on as well.
    EXPECT_EQ(view.page(0), nullptr);
    tapOn(part(view, "btnClose"));
    EXPECT_FALSE(fixture.viewMgr().isOpen(RECHARGE_ACTIVITY));
}

}  // namespace
}  // namespace ondavel::test
