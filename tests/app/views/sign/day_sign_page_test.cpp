// The weekly sign-in page by real taps against the local server: today's sign, a made-up day after its confirmation,
// and the boxes that the week's signed days open.
#include <gtest/gtest.h>

#include "app/ctrls/activity_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/views/activity/activity_day_sign.h"
#include "app/views/component/alert_view.h"
#include "app/views/component/award_gun_view_name.h"
#include "app/views/component/award_view_name.h"
#include "app/views/sign/page_of.h"
#include "engine/ui/progress_bar.h"
#include "support/app/screen.h"
#include "support/app/server_fixture.h"
#include "support/app/shots.h"
#include "support/touches.h"

namespace ondavel::test {
namespace {

using namespace ActivityConst;

// The tests drive the page through taps or set the week straight into the model. Those that need a
// whole week behind them move the clock first, since the server tells today's index by it.
class DaySignPageTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        standIn(AWARD_VIEW);
        standIn(AWARD_GUN_VIEW);
    }
    ActivityModel& model() { return ctrls().get<ActivityCtrl>().getModel(); }
    // The round trip brings the week's record, so getSignInfo() can be dereferenced once this
    // returns.
    ActivityDaySign& open() {
        auto& centre =
            static_cast<ActivityView&>(fixture.viewMgr().show(ACTIVITY_VIEW, {.activityId = ActivityIds::DAY_SIGN}));
        roundTrip();
        return pageOf<ActivityDaySign>(centre);
    }
    // Moves the wall clock to noon of the next Sunday, so that every day of the week is today or before it.
    void toSunday() {
        // 1 January 1970 was a Thursday, three days after a Monday.
        const int64_t days = (clock.epochMillis() / 1000 + clock.utcOffsetSeconds()) / 86'400 + 3;
        // Monday is 1 and Sunday 7. For 1 January 1970 the line above gives 0 + 3 = 3, and 3 % 7 +
        // 1 = 4, a Thursday.
        const int64_t weekday = days % 7 + 1;
        // Only whole days are added, so the time of day stays as it was. A Thursday moves on by 7
        // - 4 = 3 days, and a Sunday stays where it is.
        clock.setEpochMillis(clock.epochMillis() + (7 - weekday) * 86'400'000);
    }
    // Days count from 1 here, while dayList counts from 0: day 1 is pnlItem1 and dayList[0].
    Node& slot(ActivityDaySign& page, int day) { return part(page, "pnlItem" + std::to_string(day)); }
    bool shows(Node& parent, const char* name) { return ViewBase::seekChild(&parent, name)->visible(); }
    // The panel's first child is not a box, hence the shift: box 0 is child 1 and box 2 is child
    // 3. An index past the end throws and so fails the test.
    Node& box(ActivityDaySign& page, size_t index) { return *part(page, "pnlAwards").children().at(index + 1); }
    int64_t gold() { return ctrls().get<RoleCtrl>().getModel().getGold(); }

    Shots shots;
};

TEST_F(DaySignPageTest, SignsTodayAndMakesUpMissedDaysAfterAConfirmation) {
    toSunday();
    ActivityDaySign& page = open();
    const WeekSignInfo& week = *model().getSignInfo();
    // The expectations below hold only on the last day of the week, when days 1 to 6 are all in
    // the past, so the test stops here otherwise.
    ASSERT_EQ(week.curIndex, 7);
    EXPECT_TRUE(shows(slot(page, 7), "btnSign"));
    EXPECT_TRUE(shows(slot(page, 7), "imgSelect"));
    EXPECT_TRUE(shows(slot(page, 1), "btnMendSign"));
    EXPECT_FALSE(shows(slot(page, 1), "imgSelect"));

    tapOn(*ViewBase::seekChild(&slot(page, 7), "btnSign"));
    roundTrip();
    EXPECT_TRUE(shows(slot(page, 7), "imgGotSign"));
    EXPECT_FALSE(shows(slot(page, 7), "btnSign"));
    const AwardViewParams* award = opened(AWARD_VIEW);
    ASSERT_NE(award, nullptr);
    EXPECT_EQ(award->desc, "x25000");
    EXPECT_EQ(gold(), serverRole().gold);
    // One signed day of seven fills 100 / 7, about 14.3 percent.
    EXPECT_FLOAT_EQ(part<ProgressBar>(page, "barAward").percent(), 100.0F / 7);

    // A missed day asks first; cancelling sends nothing.
    tapOn(*ViewBase::seekChild(&slot(page, 1), "btnMendSign"));
    auto* confirm = dynamic_cast<AlertView*>(fixture.viewMgr().getViewByName(ActivityDaySign::MEND_ALERT));
    ASSERT_NE(confirm, nullptr);
    tapOn(part(*confirm, "btnCancel"));
    roundTrip();
    // The round trip before this gives a wrongly sent request time to be answered, so an unchanged
    // state shows that none went out.
    EXPECT_EQ(model().getSignInfo()->dayList[0], DaySignState::MEND_SIGN);

    // Two made-up days and today's sign make three signed days. The alert is looked up anew for
    // each day because the previous one was closed by its button.
    for (int day = 1; day <= 2; ++day) {
        tapOn(*ViewBase::seekChild(&slot(page, day), "btnMendSign"));
        auto* box = dynamic_cast<AlertView*>(fixture.viewMgr().getViewByName(ActivityDaySign::MEND_ALERT));
        ASSERT_NE(box, nullptr);
        tapOn(part(*box, "btnOk"));
        roundTrip();
        EXPECT_TRUE(shows(slot(page, day), "imgGotSign"));
    }
    // The third signed day lights the first box at once.
    EXPECT_EQ(model().getSignInfo()->weekList[0], WeekSignState::GET);
    EXPECT_TRUE(shows(box(page, 0), "imgLight"));
    EXPECT_TRUE(model().checkSignState());
    shots.shoot("day_sign_box_lit", {32, 15, 960, 530});
}

TEST_F(DaySignPageTest, TheWeeksLastBoxPaysItsCannonAtOnce) {
    toSunday();
    ActivityDaySign& page = open();
    // The controller is called directly, which skips the confirmation of the made-up days. One
    // round trip then covers all seven requests.
    for (int day = 1; day <= 7; ++day) ctrls().get<ActivityCtrl>().getSignDayAward(day);
    roundTrip();
    // Seven signed days bring all three boxes to the same state, which the tap on the last one
    // needs.
    ASSERT_EQ(model().getSignInfo()->weekList, (std::vector<int>{2, 2, 2}));
    tapOn(*ViewBase::seekChild(&box(page, 2), "imgBoxIcon"));
    roundTrip();
    const AwardGunViewParams* gun = opened(AWARD_GUN_VIEW);
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->gunId, 3);
    EXPECT_EQ(gun->goodsName, "极光魅影(3天)");
    const auto& guns = ctrls().get<RoleCtrl>().getModel().getRoleInfo().guns;
    // The count is compared with exactly 1, so a cannon that was missing or added twice would both
    // fail.
    EXPECT_EQ(std::count(guns.begin(), guns.end(), 3), 1);
    EXPECT_EQ(model().getSignInfo()->weekList[2], WeekSignState::GOT);
    EXPECT_FALSE(shows(box(page, 2), "imgLight"));
    // A claimed box takes no more touches.
    EXPECT_FALSE(dynamic_cast<Widget&>(*ViewBase::seekChild(&box(page, 2), "imgBoxIcon")).touchEnabled());
}

TEST_F(DaySignPageTest, ANewWeekShowsOnlyItsOwnStatesAndAShortOneLeavesTheRestBlank) {
    ActivityDaySign& page = open();
    const int D = DaySignState::SIGNED;
    // A full week goes in first, so that any sign or light left over from it would show up after
    // the short week replaces it.
    model().setSignInfo({.dayList = {D, D, D, D, D, D, D},
                         .curIndex = 7,
                         .weekJoinNum = 7,
                         .weekList = {WeekSignState::GOT, WeekSignState::GOT, WeekSignState::GET}});
    EXPECT_TRUE(shows(slot(page, 3), "imgGotSign"));
    EXPECT_TRUE(shows(box(page, 2), "imgLight"));

    // Monday of a new week, told short: one day and no boxes.
    model().setSignInfo({.dayList = {DaySignState::SIGN}, .curIndex = 1});
    EXPECT_TRUE(shows(slot(page, 1), "btnSign"));
    EXPECT_TRUE(shows(slot(page, 1), "imgSelect"));
    // Days 2 to 7 have no entry in the one-element dayList, so the page must clear their slots
    // without reading past its end.
    for (int day = 2; day <= ActivityDaySign::DAYS; ++day) {
        Node& each = slot(page, day);
        // Inside this loop the name part is the string and hides the part() helper.
        for (const char* part : {"imgGotSign", "imgMask", "btnSign", "btnMendSign", "imgSelect"})
            EXPECT_FALSE(shows(each, part)) << day << " " << part;
    }
    // The weekList was left out and is empty, so the third box, lit a moment ago, must go dark
    // with the others.
    for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(shows(box(page, i), "imgLight"));
    // The second week gives no weekJoinNum either, and the bar falls back from the full week to 0.
    EXPECT_FLOAT_EQ(part<ProgressBar>(page, "barAward").percent(), 0);
    // A box without a state only hides the others' tips.
    tapOn(*ViewBase::seekChild(&box(page, 0), "imgBoxIcon"));
    EXPECT_FALSE(shows(box(page, 0), "pnlTipAward"));
}

}  // namespace
}  // namespace ondavel::test
