// The arena's ranking, rank prizes and match record by real taps against the local server, which ranks the matches
// kept in the roles' records.
#include "app/views/arena_rank/arena_rank_view.h"

#include <gtest/gtest.h>

#include "app/ctrls/arena_ctrl.h"
#include "app/messages/m_catch_fish.h"
#include "app/messages/m_rank.h"
#include "app/models/activity/activity_const.h"
#include "app/views/activity/activity_pages.h"
#include "app/views/activity/activity_view.h"
#include "app/views/arena_rank/arena_rank_award_view.h"
#include "app/views/arena_rank/arena_record_view.h"
#include "config/arena_config.h"
#include "devserver/arena_ranks.h"
#include "devserver/server_faults.h"
#include "devserver/server_state.h"
#include "engine/ui/image_view.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "lib/session/system_error.h"
#include "support/app/screen.h"
#include "support/app/server_fixture.h"
#include "support/app/shots.h"
#include "support/touches.h"

namespace ondavel::test {
namespace {

// Beside every window, on the dimmed screen.
constexpr Vec2 OUTSIDE{20, 20};
// Above the day's best robot, and between its first two (96 400 and 72 800).
constexpr int64_t WINNING = 200'000;
constexpr int64_t SECOND = 80'000;

// Returns the text by value, so it can still be compared after the row it was read from has been
// redrawn. The row must have a Text child of that name.
std::string textOf(Node& row, std::string_view name) {
    return ViewBase::needChild<Text>(row, name).text();
}

// The tests write matches straight into the server role's record and then open the window, which
// fetches its rows from the server. What a test plants must therefore be in place before openRank.
class ArenaRankViewTest : public ServerTest {
protected:
    // The server's running count of one kind of message. Tests read it before and after a step and
    // compare the difference, so traffic from earlier steps does not matter.
    int received(uint16_t message) { return server.state().faults().received(message); }
    // Adds a finished match at the server's current time, as a win whatever the score. The time
    // decides which ranking the match falls into, so a test that settles a ranking moves the clock
    // before it plays again.
    void played(int64_t score) {
        serverRole().arenaResults.push_back(
            {.type = 2, .level = 1, .time = server.state().now(), .rank = 1, .score = score});
    }
    // The window asks for its rows when it is shown, and the round trip lets the answer arrive
    // before it is returned. The reference must not be used once the window has been closed.
    ArenaRankView& openRank() {
        auto& view = static_cast<ArenaRankView&>(fixture.viewMgr().show(ARENA_RANK_VIEW));
        roundTrip();
        return view;
    }

    Shots shots;
};

TEST_F(ArenaRankViewTest, OpensOnTheDayAndSwitchingTabsAsksOnceAndRedrawsEveryRow) {
    serverRole().nickname = "Ombak";
    played(WINNING);
    // Taken before the window opens, because opening already sends the day's request.
    const int days = received(M_Rank::getArenaDayInfo.id);
    ArenaRankView& view = openRank();
    EXPECT_EQ(received(M_Rank::getArenaDayInfo.id), days + 1);
    EXPECT_EQ(view.currentTab(), ArenaRankView::DAY);
    EXPECT_TRUE(ViewBase::needChild<Node>(part(view, "tabItem1"), "imgSelected").visible());
    EXPECT_FALSE(ViewBase::needChild<Node>(part(view, "tabItem2"), "imgSelected").visible());
    const auto day = view.rows();
    // Guards what follows: day[3] is read below, and size() - 3 is unsigned and would wrap round
    // with fewer than three rows.
    ASSERT_GT(day.size(), 3U);
    EXPECT_EQ(textOf(*day[0], "txtName"), "Ombak");
    EXPECT_EQ(textOf(*day[0], "txtScore"), "200000");
    EXPECT_EQ(textOf(*day[0], "txtAward"), server.state().arenaRanks().prizeName(ArenaRanks::DAILY, 1));
    // The first three stand in the rank panel's fixed slots, with their bands and medals; the rest scroll.
    auto& list = part<ListView>(view, "listRank");
    EXPECT_EQ(list.itemCount(), day.size() - 3);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(day[i]->parent(), &part(view, "pnlTop"));
        // Each slot is 48 high with a gap of 3, counted down from 290: the rows stand at 242, 191
        // and 140, which is 51 apart.
        EXPECT_FLOAT_EQ(day[i]->position().y, 290 - 48 * (i + 1) - 3 * i);
        EXPECT_TRUE(ViewBase::needChild<Node>(*day[i], "imgRank").visible());
    }
    // The fourth row is the first one in the scrolling list, so it carries neither medal nor band.
    EXPECT_FALSE(ViewBase::needChild<Node>(*day[3], "imgRank").visible());
    EXPECT_FALSE(ViewBase::needChild<Node>(*day[3], "imgBg").visible());
    // Nothing settled yet: no place of his own.
    EXPECT_TRUE(part(view, "txtLastRank").visible());
    EXPECT_FALSE(part(view, "pnlMyRankItem").visible());
    shots.shoot("arena_rank_day");

    // Counted after the day is shown and before the tap, so that the one request expected below
    // can come from the switch alone.
    const int weeks = received(M_Rank::getArenaWeekInfo.id);
    tapOn(part(view, "tabItem2"));
    roundTrip();
    EXPECT_EQ(view.currentTab(), ArenaRankView::WEEK);
    EXPECT_EQ(received(M_Rank::getArenaWeekInfo.id), weeks + 1);
    EXPECT_TRUE(ViewBase::needChild<Node>(part(view, "tabItem2"), "imgSelected").visible());
    EXPECT_FALSE(ViewBase::needChild<Node>(part(view, "tabItem1"), "imgSelected").visible());
    // The week ranks the same match fourth, behind three robots: nothing of the day's rows is left.
    const auto week = view.rows();
    // From here on the day's rows serve just for their number. The switch has drawn new rows, so
    // the nodes of the old drawing must not be read again.
    EXPECT_EQ(week.size(), day.size());
    EXPECT_EQ(textOf(*week[3], "txtName"), "Ombak");
    EXPECT_EQ(textOf(*week[0], "txtAward"), server.state().arenaRanks().prizeName(ArenaRanks::WEEKLY, 1));
    // Three slots: the day's top rows are gone.
    EXPECT_EQ(part(view, "pnlTop").children().size(), 3U);
    EXPECT_EQ(list.itemCount(), week.size() - 3);

    // The chosen tab again: nothing is sent and it stays chosen.
    tapOn(part(view, "tabItem2"));
    // The round trip matters although no request is expected: it gives a wrongly sent one time to
    // reach the server, and without it the unchanged counts below would prove nothing.
    roundTrip();
    EXPECT_EQ(received(M_Rank::getArenaWeekInfo.id), weeks + 1);
    EXPECT_EQ(received(M_Rank::getArenaDayInfo.id), days + 1);
    EXPECT_TRUE(ViewBase::needChild<Node>(part(view, "tabItem2"), "imgSelected").visible());
    EXPECT_EQ(view.rows().size(), week.size());
}

TEST_F(ArenaRankViewTest, ARefusedTabKeepsTheRowsShownAndAWindowClosedBeforeItsAnswerDrawsNothing) {
    ArenaRankView& view = openRank();
    const auto day = view.rows();
    ASSERT_FALSE(day.empty());
    // Set before the tap, since it applies to the next request of this kind that reaches the
    // server.
    server.state().faults().refuseNext(M_Rank::getArenaWeekInfo.id, SystemError::busy);
    tapOn(part(view, "tabItem2"));
    roundTrip();
    EXPECT_FALSE(tips(0).empty());
    // Compares the row nodes themselves and not their texts, so it also fails if the refusal made
    // the window draw the same day a second time.
    EXPECT_EQ(view.rows(), day);
    // The chosen tab moves with the tap and does not fall back on a refusal: the week stays chosen
    // while the day's rows are still on screen.
    EXPECT_EQ(view.currentTab(), ArenaRankView::WEEK);

    // From here the reference view is dead. The window is then shown and closed again with no
    // round trip between, so its request is still unanswered when it goes.
    fixture.viewMgr().close(ARENA_RANK_VIEW);
    fixture.viewMgr().show(ARENA_RANK_VIEW);
    fixture.viewMgr().close(ARENA_RANK_VIEW);
    // Brings in the late answer while no window is there to take it, and the frames after it give
    // any leftover callback a chance to run.
    roundTrip();
    run(0.1);
    EXPECT_FALSE(fixture.viewMgr().isOpen(ARENA_RANK_VIEW));
}

TEST_F(ArenaRankViewTest, TheActivityCentresArenaPageOpensTheRanking) {
    auto& centre = fixture.viewMgr().show(ACTIVITY_VIEW);
    run(0.1);
    // The page is built from its configuration row and put into the centre by hand, so the test
    // does not depend on where the centre lists this activity.
    const ActivityConfig* row = _C<ActivityConfig>().find(ActivityConst::ActivityIds::ARENA_RANK);
    ASSERT_NE(row, nullptr);
    std::unique_ptr<Node> made = ActivityPages::make(*row);
    ASSERT_NE(made, nullptr);
    // The content panel takes over ownership of the page, and the returned reference stays good
    // for as long as the panel keeps it.
    Node& page = part(centre, "pnlContent").add(std::move(made));
    run(0.1);
    tapOn(ViewBase::needChild<Node>(page, "btnGoto"));
    roundTrip();
    EXPECT_TRUE(fixture.viewMgr().isOpen(ARENA_RANK_VIEW));
}

TEST_F(ArenaRankViewTest, TheOwnRowShowsTheWholeNameAndTheMedalOfTheSettledPlace) {
    // Six characters of three bytes each: the list counts characters, the own row shows them all.
    serverRole().nickname = "深海黄金猎手";
    // 80 000 lies between the day's first two robots, 96 400 and 72 800, so this match settles in
    // second place.
    played(SECOND);
    server.state().arenaRanks().settleNow();
    // The settled second counts no more: the new ranking takes the matches after it.
    clock.advance(1);
    // Puts him into the new ranking as well, again second, so that rows()[1] below is his row in
    // the list and can be set beside his own row.
    played(SECOND);
    ArenaRankView& view = openRank();
    EXPECT_FALSE(part(view, "txtLastRank").visible());
    Node& mine = part(view, "pnlMyRankItem");
    EXPECT_TRUE(mine.visible());
    EXPECT_EQ(textOf(mine, "txtRank"), "2");
    EXPECT_EQ(textOf(mine, "txtName"), "深海黄金猎手");
    EXPECT_EQ(textOf(mine, "txtScore"), "80000");
    auto& medal = ViewBase::needChild<ImageView>(mine, "imgRank");
    EXPECT_TRUE(medal.visible());
    // The own row's medal is measured against the one in the list's second row, so both places
    // have to show a medal of the same size.
    EXPECT_EQ(medal.size(), ViewBase::needChild<ImageView>(*view.rows()[1], "imgRank").size());
    EXPECT_EQ(textOf(*view.rows()[1], "txtName"), "深海黄金猎*");
    shots.shoot("arena_rank_own");
}

// Length is counted in characters, not bytes: five Chinese characters take 15 bytes and still pass
// whole. Eight characters give five and three stars. Markup counts as plain text, so the ten
// characters of "<b>Hiu</b>" become "<b>Hi" and five stars.
TEST(ArenaRankNames, ShowFiveCharactersAndAStarForEachFurtherOne) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"Hiu", "Hiu"},
        {"Ombak", "Ombak"},
        {"Pelaut", "Pelau*"},
        {"Samudra!", "Samud***"},
        {"珊瑚船长号", "珊瑚船长号"},
        {"深海黄金猎手", "深海黄金猎*"},
        {"<b>Hiu</b>", "<b>Hi*****"},
    };
    for (const auto& [name, shown] : cases) EXPECT_EQ(ArenaRankView::maskName(name), shown) << name;
}

TEST_F(ArenaRankViewTest, TwoRowsFillTwoSlotsAndLeaveTheListEmpty) {
    // The window first holds the server's rows. Setting the model then replaces them with two,
    // with no round trip, so the redraw has to follow from the model's change itself.
    ArenaRankView& view = openRank();
    ctrls().get<ArenaCtrl>().getModel().setArenaDayRankInfo(
        {.list = {{.pos = 1, .nickname = "Hiu", .score = 9, .awardName = "A"},
                  {.pos = 2, .nickname = "Ombak", .score = 5, .awardName = "B"}},
         .lastPos = 0});
    ASSERT_EQ(view.rows().size(), 2U);
    // Fewer rows than slots is the edge case: the list must come out empty, not with a count of 2
    // - 3.
    EXPECT_EQ(part<ListView>(view, "listRank").itemCount(), 0U);
    EXPECT_EQ(textOf(*view.rows()[1], "txtName"), "Ombak");
    EXPECT_EQ(view.rows()[1]->parent(), &part(view, "pnlTop"));
}

TEST_F(ArenaRankViewTest, ThePrizesNameTheirRankingAndStateAndComeFromTheAwardButton) {
    played(WINNING);
    // Settling hands out the prizes of both rankings, the day's and the week's, for the one match
    // just played. It has to come after the match and before the window asks for prizes.
    server.state().arenaRanks().settleNow();
    ArenaRankView& rank = openRank();
    tapOn(part(rank, "btnAward"));
    roundTrip();
    auto* view = dynamic_cast<ArenaRankAwardView*>(fixture.viewMgr().getViewByName(ARENA_RANK_AWARD));
    // The cast gives null both when nothing opened and when another kind of view stands under that
    // name, so the test stops here before using it.
    ASSERT_NE(view, nullptr);
    const auto rows = view->list().items();
    ASSERT_EQ(rows.size(), 2U);
    // The week's prize was handed out last: it comes first, fourth place behind three robots.
    EXPECT_EQ(textOf(*rows[0], "txtContent1"), "01 1 2026");
    EXPECT_EQ(textOf(*rows[0], "txtContent2"), "周排行 No.4");
    EXPECT_EQ(textOf(*rows[0], "txtContent3"), server.state().arenaRanks().prizeName(ArenaRanks::WEEKLY, 4));
    EXPECT_EQ(textOf(*rows[1], "txtContent2"), "日排行 No.1");
    auto& state = ViewBase::needChild<Text>(*rows[1], "txtContent4");
    EXPECT_EQ(state.text(), "未发放");
    EXPECT_EQ(state.textColor(), ArenaRankAwardView::DOING_COLOR);
    shots.shoot("arena_rank_award");

    // A handed-over prize is green.
    ctrls().get<ArenaCtrl>().getModel().setArenaRankAward(
        {{.time = "2018-03-05", .rankType = 2, .pos = 12, .awardName = "x", .status = ArenaModel::FINISHED}});
    // Setting the prizes adds to those already held: two from the server and this one make three,
    // with the new one at index 2. The rows are read again because the earlier list was taken
    // before the change.
    const auto more = view->list().items();
    ASSERT_EQ(more.size(), 3U);
    // The date is turned round to day, month, year, and the month loses its leading zero while the
    // day keeps it: "2018-03-05" becomes "05 3 2018".
    EXPECT_EQ(textOf(*more[2], "txtContent1"), "05 3 2018");
    EXPECT_EQ(textOf(*more[2], "txtContent4"), "已发放");
    EXPECT_EQ(ViewBase::needChild<Text>(*more[2], "txtContent4").textColor(), ArenaRankAwardView::FINISHED_COLOR);
    // A date without all three parts is handed back as it came.
    EXPECT_EQ(ArenaRankAwardView::formatDate("2018-3"), "2018-3");
}

TEST_F(ArenaRankViewTest, TheRecordShowsEachMatchAndClosesOnATouchOutside) {
    // 5 March 2018, 10:00 in the clock's zone.
    serverRole().arenaResults.push_back(
        {.type = 2, .level = 3, .time = 1'520'215'200, .rank = 1, .award = 125'000, .goodsId = 1});
    // 86 400 seconds after the match above, so exactly one day later: 6 March at the same hour. It
    // has no prize, which gives the dash and the hidden icon below.
    serverRole().arenaResults.push_back({.type = 2, .level = 2, .time = 1'520'301'600, .rank = 3, .award = 0});
    auto& view = static_cast<ArenaRecordView&>(fixture.viewMgr().show(ARENA_RECORD_VIEW));
    roundTrip();
    const auto rows = view.list().items();
    ASSERT_EQ(rows.size(), 2U);
    // Newest first, as the server sends them.
    EXPECT_EQ(textOf(*rows[0], "txtRank"), "3");
    EXPECT_EQ(textOf(*rows[0], "txtTime"), "06 Mar 2018");
    // The match's name is looked up by its type and level, here 2 and 2, the values stored in the
    // record.
    EXPECT_EQ(textOf(*rows[0], "txtMatch"), findArenaConfig(_C<ArenaConfig>(), 2, 2)->name);
    EXPECT_EQ(textOf(*rows[0], "txtAward"), "-");
    EXPECT_FALSE(ViewBase::needChild<Node>(*rows[0], "imgIcon").visible());
    EXPECT_EQ(textOf(*rows[1], "txtTime"), "05 Mar 2018");
    EXPECT_EQ(textOf(*rows[1], "txtAward"), "125000");
    EXPECT_TRUE(ViewBase::needChild<Node>(*rows[1], "imgIcon").visible());
    shots.shoot("arena_record");

    // A touch on the window's own panel must not count as one outside, so this comes first, while
    // the window is still open.
    tapOn(part(view, "pnlContent"));
    EXPECT_TRUE(fixture.viewMgr().isOpen(ARENA_RECORD_VIEW));
    tap(OUTSIDE);
    run(0.1);
    EXPECT_FALSE(fixture.viewMgr().isOpen(ARENA_RECORD_VIEW));
}

}  // namespace
}  // namespace ondavel::test
