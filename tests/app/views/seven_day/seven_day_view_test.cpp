// The seven-day window by real taps, over a role logged in on the local server.
#include "app/views/seven_day/seven_day_view.h"

#include <fmt/printf.h>
#include <gtest/gtest.h>

#include "app/ctrls/role_ctrl.h"
#include "app/ctrls/seven_day_ctrl.h"
#include "app/messages/m_role.h"
#include "app/utils/display_text.h"
#include "app/views/component/award_gun_view_name.h"
#include "app/views/component/award_view_name.h"
#include "devserver/game_client.h"
#include "devserver/role_record.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "lib/rich_text/html_label.h"
#include "proto/seven_day.pb.h"
#include "support/app/screen.h"
#include "support/app/server_fixture.h"
#include "support/app/shots.h"
#include "support/touches.h"

namespace ondavel::test {
namespace {

using Login = SevenDayModel::LoginAwardState;
using Charge = SevenDayModel::ChargeAwardState;

// One day of a made-up calendar: the states of its two awards and the money recharged on it.
struct Day {
    Login login;
    Charge charge;
    int64_t money = 0;
};

// Builds the message the server would send. Days are numbered from 1 in the order given, and the
// last one counts as today, so three entries mean that the role is on day 3.
seven_day::SevenDayInfo infoOf(const std::vector<Day>& days, int32_t leftSec) {
    seven_day::SevenDayInfo info;
    info.set_left_sec(leftSec);
    int index = 0;
    for (const Day& day : days) {
        seven_day::SevenDayRecord& record = *info.add_list();
        record.set_index(++index);
        record.set_login_award(static_cast<int32_t>(day.login));
        record.set_charge_award(static_cast<int32_t>(day.charge));
        record.set_charge_money(day.money);
    }
    return info;
}

class SevenDayViewTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        ctrls().get<RoleCtrl>().getRoleInfo(roleId);
        ASSERT_TRUE(pumpUntil([&] { return role().hasRoleInfo(); }));
        standIn(AWARD_VIEW);
        standIn(AWARD_GUN_VIEW);
    }

    RoleModel& role() { return ctrls().get<RoleCtrl>().getModel(); }
    SevenDayModel& model() { return ctrls().get<SevenDayCtrl>().getModel(); }
    // Null once the window is closed, which the tests use to check that it went away.
    SevenDayView* window() { return dynamic_cast<SevenDayView*>(fixture.viewMgr().getViewByName(SEVEN_LOGIN)); }
    SevenDayView& open() {
        auto& view = static_cast<SevenDayView&>(fixture.viewMgr().show(SEVEN_LOGIN));
        roundTrip();
        return view;
    }
    // The open window with the days given instead of the server's.
    SevenDayView& openWith(const std::vector<Day>& days, int32_t leftSec = 3600) {
        // open() waits for the server's answer first; in the other order that answer would
        // overwrite the days given here.
        SevenDayView& view = open();
        model().setInfo(infoOf(days, leftSec));
        return view;
    }
    std::string caption(SevenDayView& view, std::string_view button) {
        // The cast to a reference throws if the caption is not a Text, so a changed layout fails
        // the test at once.
        return dynamic_cast<Text&>(*ViewBase::seekChild(&part(view, button), "txtBtn")).text();
    }
    bool live(SevenDayView& view, std::string_view button) {
        auto& widget = part<Button>(view, button);
        return widget.enabled() && widget.touchEnabled();
    }
    bool marked(SevenDayView& view, int day, std::string_view mark) {
        return ViewBase::seekChild(&part(view, fmt::format("btn{}", day)), mark)->visible();
    }

    Shots shots;
};

TEST_F(SevenDayViewTest, TheRechargeLabelWaitingForTheDaysShowsZero) {
    // Shown without open(), whose round trip would bring the days before the empty state could be
    // checked.
    auto& view = static_cast<SevenDayView&>(fixture.viewMgr().show(SEVEN_LOGIN));
    EXPECT_EQ(view.rechargeLabel().getString(), fmt::sprintf(_T("SEVEN_DAY_RECHARGE_AWARD_LABEL"), 0));
    // With no days yet the label must still be formatted with 0, or the raw placeholder would be
    // seen by the player.
    EXPECT_EQ(view.rechargeLabel().getString().find('%'), std::string::npos);
    EXPECT_EQ(part<Text>(view, "txtRecharge").text(), "0" + _T("SEVEN_DAY_RECHARGE_UNIT"));
    roundTrip();
    EXPECT_EQ(view.rechargeLabel().getString(), fmt::sprintf(_T("SEVEN_DAY_RECHARGE_AWARD_LABEL"), 10));
}

TEST_F(SevenDayViewTest, TheFirstDaysLoginAwardIsClaimedByATapAndPaidByTheServer) {
    SevenDayView& view = open();
    EXPECT_EQ(view.selectedDay(), 1);
    EXPECT_TRUE(marked(view, 1, "imgSelect"));
    EXPECT_TRUE(marked(view, 1, "imgRedPoint"));
    EXPECT_EQ(part<Text>(view, "txtName").text(), "1000金币");
    EXPECT_EQ(caption(view, "btnGet1"), _T("SEVEN_DAY_GET_LABEL"));
    EXPECT_EQ(caption(view, "btnGet2"), _T("SEVEN_DAY_CHARGE_LABEL"));
    EXPECT_TRUE(part(view, "txtLeftTime").visible());
    shots.shoot("seven_day_first");

    // Read before the tap, so that the check is on the gain of 1000 and not on the role's starting
    // gold.
    const int64_t gold = role().getGold();
    tapOn(part(view, "btnGet1"));
    roundTrip();
    EXPECT_EQ(role().getGold(), gold + 1000);
    EXPECT_EQ(role().getGold(), serverRole().gold);
    ASSERT_NE(opened(AWARD_VIEW), nullptr);
    EXPECT_EQ(opened(AWARD_VIEW)->desc, "x1000");
    EXPECT_EQ(caption(view, "btnGet1"), _T("SEVEN_DAY_GOT_LABEL"));
    EXPECT_FALSE(live(view, "btnGet1"));
    EXPECT_FALSE(marked(view, 1, "imgRedPoint"));

    // Not recharged yet: the recharge button only closes the window.
    tapOn(part(view, "btnGet2"));
    run(0.1);
    EXPECT_EQ(window(), nullptr);
}

TEST_F(SevenDayViewTest, RechargingTheDaysAmountMakesItsRechargeAwardClaimable) {
    SevenDayView& view = open();
    RoleRecord& record = serverRole();
    record.chargeNum += 10;
    // Changing the record alone tells the client nothing; the push carries the new total to it.
    // Ten is the amount the first day asks for, so the recharge award becomes claimable.
    toRole([&](GameClient& client) { client.push(M_Role::onChargeNumUpdate, record.chargeNum); });
    roundTrip();
    // Shown at the next redraw: a touch on the day.
    EXPECT_EQ(caption(view, "btnGet2"), _T("SEVEN_DAY_CHARGE_LABEL"));
    tapOn(part(view, "btn1"));
    EXPECT_EQ(caption(view, "btnGet2"), _T("SEVEN_DAY_GET_LABEL"));
    EXPECT_EQ(part<Text>(view, "txtRecharge").text(), "10" + _T("SEVEN_DAY_RECHARGE_UNIT"));

    const int64_t gold = role().getGold();
    tapOn(part(view, "btnGet2"));
    roundTrip();
    EXPECT_EQ(role().getGold(), gold + 10000);
    EXPECT_EQ(caption(view, "btnGet2"), _T("SEVEN_DAY_GOT_LABEL"));
    EXPECT_FALSE(live(view, "btnGet2"));
}

TEST_F(SevenDayViewTest, OnTheThirdDayOnlyTheDaysReachedSelectAndOnlyTodayCountsDown) {
    // Today is the third day and has both awards open. The first two differ in the recharge award,
    // claimed on one and timed out on the other, so each day gives the button another caption.
    SevenDayView& view =
        openWith({{Login::GOT, Charge::GOT}, {Login::GOT, Charge::TIME_OUT}, {Login::GET, Charge::CAN_NOT}});
    EXPECT_EQ(view.selectedDay(), 3);
    EXPECT_EQ(part<Text>(view, "txtLeftTime").text(), formatLeftTime(3600));
    const char* recharge[] = {"SEVEN_DAY_GOT_LABEL", "SEVEN_DAY_TIME_OUT_LABEL", "SEVEN_DAY_CHARGE_LABEL"};
    for (int day = 1; day <= 3; ++day) {
        tapOn(part(view, fmt::format("btn{}", day)));
        EXPECT_EQ(view.selectedDay(), day);
        EXPECT_TRUE(marked(view, day, "imgSelect"));
        EXPECT_EQ(caption(view, "btnGet2"), _T(recharge[day - 1]));
        EXPECT_EQ(part(view, "txtLeftTime").visible(), day == 3);
    }
    // Days not reached answer with a tip and leave the selection on 3, where the loop above ended.
    for (int day = 4; day <= 7; ++day) {
        tapOn(part(view, fmt::format("btn{}", day)));
        EXPECT_EQ(tips(), std::vector<std::string>{_T("SEVEN_DAY_NOT_ACHIEVE")});
        EXPECT_EQ(view.selectedDay(), 3);
    }
}

TEST_F(SevenDayViewTest, TheCountdownsEndExpiresTodaysRechargeAwardButLeavesAClaimedOneClaimed) {
    // The recharge state before the countdown ends, the state expected after it, and the caption
    // that goes with it.
    struct Case {
        Charge before;
        Charge after;
        const char* caption;
    };
    for (const Case& c : {Case{Charge::GOT, Charge::GOT, "SEVEN_DAY_GOT_LABEL"},
                          Case{Charge::GET, Charge::TIME_OUT, "SEVEN_DAY_TIME_OUT_LABEL"},
                          Case{Charge::CAN_NOT, Charge::TIME_OUT, "SEVEN_DAY_TIME_OUT_LABEL"}}) {
        SevenDayView& view = openWith({{Login::GOT, Charge::GOT}, {Login::GET, c.before}}, 2);
        // With 2 seconds left the state is still unchanged after 3 and has changed after 4, so the
        // expiry comes later than the moment the count reaches zero.
        run(3);
        EXPECT_EQ(model().getDayInfo(2)->charge_award(), static_cast<int32_t>(c.before));
        run(1);
        EXPECT_EQ(model().getDayInfo(2)->charge_award(), static_cast<int32_t>(c.after));
        EXPECT_EQ(caption(view, "btnGet2"), _T(c.caption));
        EXPECT_FALSE(live(view, "btnGet2"));
        // Past days are never changed by the countdown.
        EXPECT_EQ(model().getDayInfo(1)->charge_award(), static_cast<int32_t>(Charge::GOT));
        fixture.viewMgr().close(SEVEN_LOGIN);
        run(0.1);
    }
}

TEST_F(SevenDayViewTest, TheSeventhDaysCannonShowsInTheCannonPopupAndSettlesEveryAward) {
    // Six days are settled, with a timed-out recharge award counting as settled, and the seventh
    // lacks only its login award. Claiming that one therefore completes the calendar and sends the
    // hide event once.
    std::vector<Day> days(6, Day{Login::GOT, Charge::TIME_OUT});
    days.push_back({Login::GET, Charge::GOT});
    model().setInfo(infoOf(days, 60));
    EXPECT_FALSE(model().isGotAllAwards());
    int hides = 0;
    // Declared after hides, which the listener captures by reference, so it is destroyed before
    // the counter is.
    Lifetime listening;
    model().addEventListener(SevenDayModel::EVENT_HIDE_ICON, listening, [&] { ++hides; });
    // Called directly in place of the server's answer; no window is open, so the popup comes from
    // the model alone.
    model().getLoginAwardSuc(7);
    ASSERT_NE(opened(AWARD_GUN_VIEW), nullptr);
    EXPECT_EQ(opened(AWARD_GUN_VIEW)->gunId, 9);
    EXPECT_TRUE(model().isGotAllAwards());
    EXPECT_EQ(hides, 1);
    // The cannon is not added here: it reaches the role by the server's pushes.
    const auto& guns = role().getRoleInfo().guns;
    EXPECT_EQ(std::count(guns.begin(), guns.end(), 9), 0);
}

TEST_F(SevenDayViewTest, MoreRecordsThanDaysSelectTheSeventhAndLeaveTheWindowUsable) {
    // Nine records would make today the ninth day, but the window has seven buttons, so the
    // selection has to stop at 7.
    SevenDayView& view = openWith(std::vector<Day>(9, Day{Login::GET, Charge::CAN_NOT}));
    EXPECT_EQ(view.selectedDay(), 7);
    EXPECT_TRUE(marked(view, 7, "imgSelect"));
    EXPECT_EQ(part<Text>(view, "txtName").text(), "冰封领域(3天)");
    tapOn(part(view, "btn2"));
    EXPECT_EQ(view.selectedDay(), 2);
    EXPECT_EQ(caption(view, "btnGet1"), _T("SEVEN_DAY_GET_LABEL"));
}

TEST_F(SevenDayViewTest, TheServerReachesTheNextDayAtItsMidnightAndYesterdaysUnclaimedRechargeAwardExpires) {
    SevenDayView& view = open();
    ASSERT_EQ(model().getCurDay(), 1);
    // One second past the end of the day, so that the server has certainly changed days when it is
    // asked again.
    advance(static_cast<double>(model().getLeftSec()) + 1, 30);
    ctrls().get<SevenDayCtrl>().getInfo();
    roundTrip();
    ASSERT_EQ(model().getCurDay(), 2);
    EXPECT_EQ(view.selectedDay(), 2);
    EXPECT_EQ(model().getDayInfo(1)->charge_award(), static_cast<int32_t>(Charge::TIME_OUT));
    EXPECT_EQ(model().getDayInfo(1)->login_award(), static_cast<int32_t>(Login::GET));
    // Yesterday's login award is still there to claim.
    tapOn(part(view, "btn1"));
    tapOn(part(view, "btnGet1"));
    roundTrip();
    // The server's list starts at 0, so entry 0 is the first day.
    EXPECT_EQ(serverRole().sevenDayLogin[0], static_cast<int32_t>(Login::GOT));
}

TEST_F(SevenDayViewTest, AClaimAnsweredAfterTheWindowClosedOrWhileTheControllersResetEndsWell) {
    SevenDayView& view = open();
    tapOn(part(view, "btnGet1"));
    // Closed before the answer arrives: the round trip below then delivers the claim to a model
    // with no window, which must still record it and show the award.
    fixture.viewMgr().close(SEVEN_LOGIN);
    roundTrip();
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(model().getDayInfo(1)->login_award(), static_cast<int32_t>(Login::GOT));
    EXPECT_NE(opened(AWARD_VIEW), nullptr);

    // A listener that drops every controller while the claim's news goes round.
    SevenDayView& again = open();
    Lifetime listening;
    // The reset removes the controllers from inside the very event their model is sending, so the
    // code that sends it must not rely on them afterwards.
    model().addEventListener(SevenDayModel::EVENT_GET_AWARD_SUC, listening, [] { ctrls().reset(); });
    model().getChargeAwardSuc(1);
    run(0.1);
    EXPECT_FALSE(ctrls().has<SevenDayCtrl>());
    // The window outlives the controllers, and its close button has to work without them.
    tapOn(part(again, "btnClose"));
    run(0.1);
}

}  // namespace
}  // namespace ondavel::test
