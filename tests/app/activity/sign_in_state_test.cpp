// The two sign-ins on the activity model: what lights their tabs, and how a claim changes the stored state in place.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ctrls/activity_ctrl.h"
#include "app/models/activity/activity_const.h"
#include "app/views/component/award_view_name.h"
#include "support/app/server_fixture.h"

namespace ondavel::test {
namespace {

using namespace ActivityConst;

// Drives the activity model directly and compares what it publishes with what it stores. Red
// points land in a map by activity id and sign-disk events in a list that keeps their order. The
// state tests set an answer, trigger a check or a success handler, then read the recordings and
// the stored info. The last test goes through the controller instead and resets it while its
// requests are pending.
class SignInStateTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        standIn(AWARD_VIEW);
        listen(model());
    }
    void listen(ActivityModel& m) {
        m.addEventListener(ActivityModel::EVENT_UPDATE_RED_POINT, _listening, [this](const ActivityRedPoint& point) {
            if (point.activityId) dots[*point.activityId] = point.status;
        });
        m.addEventListener(ActivityModel::EVENT_SIGN_DISK_SUC, _listening,
                           [this](int cell) { events.push_back("drawn " + std::to_string(cell)); });
        m.addEventListener(ActivityModel::EVENT_GET_SIGN_DISK_INFO, _listening, [this] { events.push_back("info"); });
    }
    // Looked up on every call, so a test that resets the controllers reads the current model, not
    // a stale reference.
    ActivityModel& model() { return ctrls().get<ActivityCtrl>().getModel(); }

    // Reading with [] adds a missing id as false, so whether a point was published at all has to
    // be asked with count().
    std::map<int, bool> dots;
    std::vector<std::string> events;

private:
    Lifetime _listening;
};

TEST_F(SignInStateTest, TheWeeklyTabLightsForTodayOrABoxButNotForAMissedDay) {
    struct Case {
        const char* what;
        std::vector<int> days;
        std::vector<int> boxes;
        bool lit;
    };
    const int S = DaySignState::SIGN, D = DaySignState::SIGNED, M = DaySignState::MEND_SIGN;
    const int L = DaySignState::TIME_NOT_YET, N = WeekSignState::CANNOT_GET, G = WeekSignState::GET;
    const int O = WeekSignState::GOT;
    const Case cases[] = {
        {"today to sign", {D, M, S, L, L, L, L}, {N, N, N}, true},
        {"only missed days", {M, M, D, L, L, L, L}, {N, N, N}, false},
        {"a box to claim", {D, D, D, L, L, L, L}, {G, N, N}, true},
        {"everything claimed", {D, D, D, D, D, D, D}, {O, O, O}, false},
    };
    for (const Case& c : cases) {
        // Without this the lit point of the first row would still be in the map and fail the
        // count() check of the second.
        dots.clear();
        model().setSignInfo({.dayList = c.days, .curIndex = 3, .weekList = c.boxes});
        // A new week's answer alone publishes nothing.
        EXPECT_FALSE(dots.count(ActivityIds::DAY_SIGN)) << c.what;
        model().checkSignRedPoint();
        EXPECT_EQ(dots[ActivityIds::DAY_SIGN], c.lit) << c.what;
    }
}

TEST_F(SignInStateTest, TheThirdSignedDayMakesTheFirstBoxClaimableAndShowsTheDaysGold) {
    const int D = DaySignState::SIGNED, S = DaySignState::SIGN;
    model().setSignInfo(
        {.dayList = {D, D, S, 4, 4, 4, 4},
         .curIndex = 3,
         .weekJoinNum = 2,
         .weekList = {WeekSignState::CANNOT_GET, WeekSignState::CANNOT_GET, WeekSignState::CANNOT_GET}});
    // Days count from 1, so day 3 is dayList[2]. The joined days go from 2 to 3, which turns the
    // first box from CANNOT_GET to GET and leaves the other two alone.
    model().getSignDayAwardSuc(3);
    const WeekSignInfo& week = *model().getSignInfo();
    EXPECT_EQ(week.dayList[2], D);
    EXPECT_EQ(week.weekJoinNum, 3);
    EXPECT_EQ(week.weekList,
              (std::vector<int>{WeekSignState::GET, WeekSignState::CANNOT_GET, WeekSignState::CANNOT_GET}));
    EXPECT_TRUE(dots[ActivityIds::DAY_SIGN]);
    const AwardViewParams* award = opened(AWARD_VIEW);
    ASSERT_NE(award, nullptr);
    EXPECT_EQ(award->desc, "x25000");
}

TEST_F(SignInStateTest, ADrawCountsADayAndLightsTheBoxOfThatCountBeforeTheRaceEnds) {
    model().setActivityTimeInfo({{.activityId = ActivityIds::MONTH_SIGN, .status = true}});
    model().setSignDiskInfo({.signDaysNum = 6, .isSigned = false, .totalInfos = {3, 1, 1, 1}});
    // Drops whatever setting the info published, so that the list compared below holds the draw's
    // own events.
    events.clear();
    model().checkSignDiskRedPoint();
    EXPECT_TRUE(dots[ActivityIds::MONTH_SIGN]);

    // The 5 is the cell reported to listeners, not a day count: the days go from 6 to 7, and the
    // seventh opens the second box.
    model().signDraw(5);
    EXPECT_EQ(events, (std::vector<std::string>{"drawn 5", "info"}));
    const SignDiskInfo& info = *model().getSignDiskInfo();
    EXPECT_EQ(info.signDaysNum, 7);
    EXPECT_TRUE(info.isSigned);
    EXPECT_EQ(info.totalInfos, (std::vector<int>{3, Status::CAN_RECEIVE, 1, 1}));
    // Drawn, but a box waits.
    EXPECT_TRUE(dots[ActivityIds::MONTH_SIGN]);
    // Boxes count from 1, so 2 is totalInfos[1]. With today drawn and this box received, nothing
    // keeps the tab lit.
    model().getTotalSignAward(2);
    EXPECT_EQ(model().getSignDiskInfo()->totalInfos[1], Status::HAVE_RECEIVE);
    EXPECT_FALSE(dots[ActivityIds::MONTH_SIGN]);
}

TEST_F(SignInStateTest, AnAnswerToAControllerResetMeanwhileReachesNoModel) {
    ctrls().get<ActivityCtrl>().signDraw();
    ctrls().get<ActivityCtrl>().getSignDayAward(1);
    // No round trip has run yet, so both requests are still unanswered when their controller goes.
    ctrls().reset();
    roundTrip();
    EXPECT_EQ(model().getSignDiskInfo(), nullptr);
    EXPECT_EQ(model().getSignInfo(), nullptr);
    EXPECT_EQ(opened(AWARD_VIEW), nullptr);
}

}  // namespace
}  // namespace ondavel::test
