// The treasure bowl by real taps against the local server: a draw pays the server's gold by its push, the bowl's
// counts follow, and the last of all draws brings the cannon too.
#include "app/views/activity/treasure_bowl_view.h"

#include <gtest/gtest.h>

#include "app/ctrls/activity_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/models/activity/activity_const.h"
#include "app/views/component/award_view_name.h"
#include "app/views/component/awards_view_name.h"
#include "devserver/role_record.h"
#include "engine/ui/text.h"
#include "lib/rich_text/html_label.h"
#include "support/app/screen.h"
#include "support/app/server_fixture.h"
#include "support/app/shots.h"
#include "support/touches.h"

namespace ondavel::test {
namespace {

// Tests set the server's record before open(), which fetches it, and afterwards compare the
// window, the client's role and the server's role with one another.
class TreasureBowlViewTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        standIn(AWARD_VIEW);
        standIn(AWARDS_VIEW);
        ctrls().get<RoleCtrl>().getRoleInfo(roleId);
        // Gold and cannons are read from the role's info, so no test may start before it has
        // arrived.
        ASSERT_TRUE(pumpUntil([&] { return role().hasRoleInfo(); }));
        const int64_t now = clock.epochMillis() / 1000;
        // The activity is set as running in the client's model, from one day ago to six days
        // ahead, in seconds. The dates are relative to the test's clock, so they hold whatever day
        // it shows.
        model().setActivityTimeInfo({{.activityId = ActivityConst::ActivityIds::BOWL,
                                      .status = true,
                                      .sTime = now - 86400,
                                      .eTime = now + 6 * 86400}});
    }

    ActivityModel& model() { return ctrls().get<ActivityCtrl>().getModel(); }
    RoleModel& role() { return ctrls().get<RoleCtrl>().getModel(); }
    TreasureBowlView& open() {
        auto& view = static_cast<TreasureBowlView&>(fixture.viewMgr().show(BOWL_VIEW));
        roundTrip();
        return view;
    }
    // The centre's labels, top to bottom: draws left, the next-draw hint, the least prize, the dates.
    std::vector<HTMLLabel*> lines(TreasureBowlView& view) {
        std::vector<HTMLLabel*> out;
        for (const auto& child : part(view, "pnlCenter").children())
            if (auto* label = dynamic_cast<HTMLLabel*>(child.get())) out.push_back(label);
        // A greater y is higher up, so the order runs from top to bottom whatever the order of the
        // children. Hidden labels are kept in the list, so the indexes do not shift when the hint
        // disappears.
        std::sort(out.begin(), out.end(), [](HTMLLabel* a, HTMLLabel* b) { return a->position().y > b->position().y; });
        return out;
    }
};

TEST_F(TreasureBowlViewTest, ADrawPaysTheServersGoldByItsPushAndTheBowlLosesExactlyThat) {
    TreasureBowlView& view = open();
    EXPECT_EQ(part<Text>(view, "txtNum").text(), "2000000");
    // The number is searched for together with the tag ends around it, so a 1 inside 10 or in a
    // date does not match.
    EXPECT_NE(lines(view)[0]->getString().find(">1<"), std::string::npos);
    Shots().shoot("treasure_bowl_view");
    const int64_t goldBefore = serverRole().gold;

    tapOn(part(view, "btnStart"));
    roundTrip();
    // The prize varies within a range, so the amount is taken from the server's record, and the
    // later checks use it instead of a constant.
    const int64_t won = serverRole().gold - goldBefore;
    EXPECT_GE(won, 5000);
    EXPECT_LE(won, 6000);
    EXPECT_EQ(role().getGold(), serverRole().gold);
    EXPECT_EQ(part<Text>(view, "txtNum").text(), std::to_string(2'000'000 - won));
    ASSERT_NE(opened(AWARD_VIEW), nullptr);
    EXPECT_EQ(opened(AWARD_VIEW)->desc, fmt::format("x{}", won));
    // A prize of gold alone uses the single popup. The list popup is for the draw that pays a
    // cannon as well.
    EXPECT_EQ(opened(AWARDS_VIEW), nullptr);
    EXPECT_NE(lines(view)[0]->getString().find(">0<"), std::string::npos);
    // A later answer overrides the local counts.
    serverRole().bowlLeft = 4;
    ctrls().get<ActivityCtrl>().getBowlInfo();
    roundTrip();
    // The local count had gone down to 0, and the server's 4 replaces it.
    EXPECT_EQ(model().getBowlInfo()->leftTimes, 4);
}

TEST_F(TreasureBowlViewTest, TheLastOfAllDrawsAlsoPaysTheCannonInTheListPopup) {
    // Nine draws are done and one is left, so the tap below is the tenth and last. The values must
    // be in place before open() asks for them.
    serverRole().bowlJoined = 9;
    serverRole().bowlLeft = 1;
    serverRole().bowlGold = 450'000;
    TreasureBowlView& view = open();
    EXPECT_FALSE(lines(view)[1]->visible());
    // Row 10 pays no least amount.
    EXPECT_FALSE(lines(view)[2]->visible());
    tapOn(part(view, "btnStart"));
    roundTrip();
    EXPECT_NE(std::ranges::find(role().getGuns(), 11), role().getGuns().end());
    const AwardsViewParams* awards = opened(AWARDS_VIEW);
    ASSERT_NE(awards, nullptr);
    ASSERT_EQ(awards->awards.size(), 2U);
    // The last draw empties the bowl: it pays the whole 450000 that was left, and the count ends
    // at 0.
    EXPECT_EQ(awards->awards[0].amount, 450'000);
    // The icon's number is not the cannon's id: the role receives cannon 11, and its picture is
    // gun_13.
    EXPECT_EQ(awards->awards[1].icon, "gun_13");
    EXPECT_EQ(awards->awards[1].name, "狂暴修罗");
    EXPECT_EQ(part<Text>(view, "txtNum").text(), "0");
}

TEST_F(TreasureBowlViewTest, TheLeastPrizeAndTheHintFollowTheRecord) {
    TreasureBowlView& view = open();
    // The hint shows while needCharge is above 0. The least prize is that of the next draw, row
    // joinTimes + 1: after 8 draws row 9 still has one, and after 9 draws row 10 has none.
    const struct {
        int joinTimes;
        int64_t needCharge;
        bool hint;
        bool least;
    } cases[] = {{0, 40000, true, true},
                 {8, 0, false, true},
                 {9, 100, true, false},
                 {10, 0, false, false},
                 // More draws than the table has rows: no least prize to read.
                 {25, 0, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.joinTimes);
        // The record is set straight into the model and the labels follow at once, so no round
        // trip is needed between cases.
        model().setBowlInfo({.joinTimes = c.joinTimes, .leftTimes = 1, .leftGold = 1000, .needCharge = c.needCharge});
        EXPECT_EQ(lines(view)[1]->visible(), c.hint);
        EXPECT_EQ(lines(view)[2]->visible(), c.least);
    }
}

TEST_F(TreasureBowlViewTest, EachRechargeTargetReachedEarnsADraw) {
    serverRole().chargeNum = 200'000;
    TreasureBowlView& view = open();
    // A role without recharges has one draw, as the first test shows, so 3 means that this sum
    // earned two more.
    EXPECT_NE(lines(view)[0]->getString().find(">3<"), std::string::npos) << lines(view)[0]->getString();
    EXPECT_EQ(model().getBowlInfo()->needCharge, 200'000);
}

TEST_F(TreasureBowlViewTest, ARefusedDrawShowsItsTipAndTheWindowStaysUsable) {
    serverRole().bowlLeft = 0;
    TreasureBowlView& view = open();
    tapOn(part(view, "btnStart"));
    roundTrip();
    EXPECT_EQ(tips(), std::vector<std::string>{"聚宝盆次数不足, 充值即可获得"});
    // The bowl keeps its full amount, since the client takes nothing off before the server has
    // agreed to the draw.
    EXPECT_EQ(part<Text>(view, "txtNum").text(), "2000000");
    EXPECT_EQ(opened(AWARD_VIEW), nullptr);
    // A touch near the corner, outside the window's content, still closes it, so the refusal left
    // nothing behind that blocks touches.
    tap({20, 20});
    EXPECT_FALSE(fixture.viewMgr().isOpen(BOWL_VIEW));
}

TEST_F(TreasureBowlViewTest, BeforeTheRecordTheCountsShowZeroNotTheirPlaceholders) {
    // Shown without open(), whose round trip would bring the record before the labels could be
    // read.
    auto& view = static_cast<TreasureBowlView&>(fixture.viewMgr().show(BOWL_VIEW));
    EXPECT_EQ(part<Text>(view, "txtNum").text(), "0");
    // A percent sign left in a label would mean that its format text was shown without the values
    // filled in.
    for (HTMLLabel* label : lines(view))
        EXPECT_EQ(label->getString().find('%'), std::string::npos) << label->getString();
    EXPECT_NE(lines(view)[0]->getString().find(">0<"), std::string::npos);
}

}  // namespace
}  // namespace ondavel::test
