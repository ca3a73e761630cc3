// The treasure-hunt board by real taps against the local server: what the server draws is what the board shows.
#include "app/views/lottery/lottery_view.h"

#include <gtest/gtest.h>

#include "app/ctrls/lottery_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/messages/m_lottery.h"
#include "app/views/component/award_view_name.h"
#include "app/views/component/awards_view_name.h"
#include "app/views/component/rule_view_name.h"
#include "app/views/lottery/lottery_light.h"
#include "app/views/lottery/lottery_rank_view.h"
#include "config/lottery_config.h"
#include "config/rule_config.h"
#include "devserver/game_client.h"
#include "devserver/server_state.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "proto/lottery.pb.h"
#include "support/app/screen.h"
#include "support/app/server_fixture.h"
#include "support/app/shots.h"
#include "support/logged_errors.h"
#include "support/touches.h"

namespace ondavel::test {
namespace {

// Beside the board's frame, on the dimmed screen.
constexpr Vec2 OUTSIDE{20, 20};
// Holds a font tag, a line break and an image tag, so a row or ranking that parsed names as markup
// would not give this text back.
constexpr const char* MARKUP_NAME = "<font color=#ff0000>Shark</font><br/><img path='icon/gold.png'/>";

// The row is dereferenced unchecked, so the cell must exist in the lottery table.
std::string cellName(int cell) {
    return _C<LotteryConfig>().find(cell)->content;
}

// Each test taps the real board, lets the server answer, and compares the board with the server's
// own state. Because the draw is not fixed, expectations are built from drawn() after the answer
// has come, not from constants.
class LotteryViewTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        // The award popups are replaced before a board opens, so a finished run leaves parameters
        // that opened() can read.
        standIn(AWARD_VIEW);
        standIn(AWARDS_VIEW);
        RoleModel& role = ctrls().get<RoleCtrl>().getModel();
        // The role model is filled by hand from the server's role. The own rows are expected under
        // this nickname, and the treasure is the card count.
        role.getRoleInfo().nickname = serverRole().nickname;
        role.setTreasure(serverRole().treasure);
    }

    // The view is returned after a round trip, so tests start from a board that has had the
    // server's answer.
    LotteryView& open() {
        auto& view = static_cast<LotteryView&>(fixture.viewMgr().show(LOTTERY_VIEW));
        roundTrip();
        return view;
    }
    bool isOpen() { return fixture.viewMgr().isOpen(LOTTERY_VIEW); }
    std::vector<std::string> rows(LotteryView& view) { return rowTexts(view, "listRecord"); }
    // Builds a win row as the list prints it, from the winner's name and the text of the cell in
    // the table.
    std::string row(const std::string& nickname, int cell) { return nickname + " 寻得 " + cellName(cell); }
    // The cells the server drew for this role's last hunt.
    std::vector<int32_t> drawn() { return server.state().lottery().hunters[roleId].lastDraw; }
    // Runs the light to its end, polling the server.
    void runToEnd(LotteryView& view) {
        // A run to one cell takes the base time plus a fourteenth of a second per cell, so at most
        // one second more. The extra 1.5 s leaves room for that and for the finishing callback.
        advance(LotteryView::BASE_TIME + 1.5, 1.0 / 60);
        EXPECT_FALSE(view.running());
    }
    // The highlight is read as the last child of each cell's panel, so the order of children in
    // the layout matters here. The result is ascending and free of repeats.
    std::vector<int> litCells(LotteryView& view) {
        std::vector<int> lit;
        for (int k = 1; k <= LotteryView::CELLS; ++k)
            if (part(view, "pnlItem_" + std::to_string(k)).children().back()->visible()) lit.push_back(k);
        return lit;
    }

    Shots shots;
};

TEST_F(LotteryViewTest, OneHuntRevealsTheServersCellAndListsItOnlyWhenTheLightStops) {
    LotteryView& view = open();
    // This is the pool before any hunt. One hunt adds 5000 to it, which gives the 2005000 expected
    // further down.
    EXPECT_EQ(part<Text>(view, "txtAwardGold").text(), "2000000");
    EXPECT_EQ(part<Text>(view, "txtCardNum").text(), std::to_string(serverRole().treasure));
    const auto before = rows(view);
    ASSERT_EQ(before.size(), 3U);
    EXPECT_EQ(before[0], "深海渔夫 寻得 100000");
    shots.shoot("lottery_board");

    tapOn(part(view, "chkMyRecords"));
    EXPECT_EQ(view.currentTab(), LotteryView::MINE);
    EXPECT_TRUE(rows(view).empty());
    // Taken before the tap, because the server lowers its own count when it accepts the hunt.
    const int32_t cards = serverRole().treasure;
    tapOn(part(view, "btnOpen1"));
    roundTrip();
    // Asserted rather than expected, since the next line indexes the draw.
    ASSERT_EQ(drawn().size(), 1U);
    const int cell = drawn()[0];
    EXPECT_TRUE(view.running());
    // The pool and the cards follow the server at once; the own list waits for the light.
    EXPECT_EQ(part<Text>(view, "txtAwardGold").text(), "2005000");
    EXPECT_EQ(part<Text>(view, "txtCardNum").text(), std::to_string(cards - 1));
    EXPECT_TRUE(rows(view).empty());
    EXPECT_FALSE(part<Widget>(view, "btnOpen1").enabled());
    // The touch that closes the board is locked meanwhile.
    tap(OUTSIDE);
    EXPECT_TRUE(isOpen());
    // The prize must not be given away while the light still moves.
    EXPECT_EQ(opened(AWARD_VIEW), nullptr);

    runToEnd(view);
    // The light has to rest on the cell the server drew, and the row and popup below must name
    // that same cell.
    EXPECT_EQ(litCells(view), std::vector<int>{cell});
    EXPECT_EQ(rows(view), std::vector<std::string>{row(serverRole().nickname, cell)});
    const AwardViewParams* award = opened(AWARD_VIEW);
    ASSERT_NE(award, nullptr);
    EXPECT_EQ(award->desc, cellName(cell));
    EXPECT_EQ(award->icon, _C<LotteryConfig>().find(cell)->icon);
    EXPECT_TRUE(part<Widget>(view, "btnOpen1").enabled());
    // A tap inside the window leaves the board open; the next one, outside it, closes the board
    // now that the run is over.
    tapOn(part(view, "pnlWindow"));
    EXPECT_TRUE(isOpen());
    tap(OUTSIDE);
    EXPECT_FALSE(isOpen());
}

// Changing tabs rebuilds the list while wins are held back for the light. The test guards against
// two errors: showing those wins early, and adding them a second time when the run ends.
TEST_F(LotteryViewTest, SwitchingTabsDuringTenHuntsShowsEachWinOnce) {
    LotteryView& view = open();
    tapOn(part(view, "chkMyRecords"));
    tapOn(part(view, "btnOpen2"));
    roundTrip();
    const auto cells = drawn();
    ASSERT_EQ(cells.size(), 10U);
    // Half a second puts the tab changes inside the run, which the later check of running()
    // confirms.
    advance(0.5, 1.0 / 60);
    tapOn(part(view, "chkAllRecords"));
    EXPECT_EQ(view.currentTab(), LotteryView::ALL);
    tapOn(part(view, "chkMyRecords"));
    EXPECT_EQ(view.currentTab(), LotteryView::MINE);
    // Mid-run the own list still lacks the new wins.
    EXPECT_TRUE(rows(view).empty());
    ASSERT_TRUE(view.running());
    runToEnd(view);

    // Ten rows, the last drawn first, none twice; the won cells stay lit once each.
    std::vector<std::string> expected;
    // Walks the draw backwards, because each new win goes on top: the tenth cell drawn is row 0
    // and the first is row 9.
    for (auto it = cells.rbegin(); it != cells.rend(); ++it) expected.push_back(row(serverRole().nickname, *it));
    EXPECT_EQ(rows(view), expected);
    std::vector<int> won(cells.begin(), cells.end());
    // std::unique removes neighbouring repeats alone, so the cells are sorted first. Sorting also
    // matches the ascending order of litCells(): a draw of 9, 3, 9 becomes 3, 9.
    std::sort(won.begin(), won.end());
    won.erase(std::unique(won.begin(), won.end()), won.end());
    EXPECT_EQ(litCells(view), won);
    const AwardsViewParams* awards = opened(AWARDS_VIEW);
    ASSERT_NE(awards, nullptr);
    ASSERT_EQ(awards->awards.size(), 10U);
    // The popup keeps the order of the draw, the reverse of the record list, and keeps repeated
    // cells.
    for (size_t i = 0; i < cells.size(); ++i) EXPECT_EQ(awards->awards[i].name, cellName(cells[i]));
    // The own list is the model's, and reopening shows the same.
    fixture.viewMgr().close(LOTTERY_VIEW);
    // Lets a frame or more pass between closing and reopening, so that the second opening is a
    // fresh one.
    run(0.1);
    LotteryView& again = open();
    tapOn(part(again, "chkMyRecords"));
    EXPECT_EQ(rows(again), expected);
    shots.shoot("lottery_own");
}

TEST_F(LotteryViewTest, AnotherPlayersNameIsLiteralTextAndTheListKeepsTheTenNewest) {
    LotteryView& view = open();
    lottery::WinRecord win;
    win.set_nickname(MARKUP_NAME);
    win.set_goods_name("<br/>100000");
    // Three rows are there at first, so eight more make eleven and the oldest falls off. The rows
    // at 8 and 9 are then the first two of the original three.
    for (int i = 0; i < 8; ++i) toRole([&](GameClient& client) { client.push(M_Lottery::onSysLottery, win); });
    roundTrip();
    const auto shown = rows(view);
    ASSERT_EQ(shown.size(), LotteryModel::MAX_RECORDS);
    EXPECT_EQ(shown[0], std::string(MARKUP_NAME) + " 寻得 <br/>100000");
    EXPECT_EQ(shown[9], "Nelayan 寻得 Amarah(1 天)");
    // The model is held to the same limit as the list, so dropped rows do not pile up behind the
    // view.
    const auto& model = ctrls().get<LotteryCtrl>().getModel().getInfo()->sysRecords;
    EXPECT_EQ(model.size(), LotteryModel::MAX_RECORDS);
    shots.shoot("lottery_markup");

    // Heard while the own tab shows, a win changes nothing there, and its tab is rebuilt from the model.
    tapOn(part(view, "chkMyRecords"));
    toRole([&](GameClient& client) { client.push(M_Lottery::onSysLottery, win); });
    roundTrip();
    EXPECT_TRUE(rows(view).empty());
    tapOn(part(view, "chkAllRecords"));
    EXPECT_EQ(rows(view).size(), LotteryModel::MAX_RECORDS);
    // The ninth push moved everything down once more: the original top row now stands last, and
    // the one that was last before is gone.
    EXPECT_EQ(rows(view)[9], "深海渔夫 寻得 100000");
}

TEST_F(LotteryViewTest, ARefusedHuntShowsItsTipAndLeavesTheBoardUsable) {
    // Five cards cannot pay for ten hunts but can pay for one. The count is changed on the server,
    // so it is the server that refuses.
    serverRole().treasure = 5;
    LotteryView& view = open();
    tapOn(part(view, "btnOpen2"));
    roundTrip();
    EXPECT_EQ(tips(), std::vector<std::string>{"夺宝卡不足"});
    EXPECT_FALSE(view.running());
    // A refused hunt starts no light, so nothing would unlock the button later; it has to be
    // usable straight after the refusal.
    EXPECT_TRUE(part<Widget>(view, "btnOpen2").enabled());
    tapOn(part(view, "btnOpen1"));
    roundTrip();
    EXPECT_TRUE(view.running());
    // The refused ten hunts cost nothing, and the single one took a card: 5 - 1 = 4.
    EXPECT_EQ(serverRole().treasure, 4);
}

TEST_F(LotteryViewTest, ClosingTheBoardMidRunFinishesNothing) {
    LotteryView& view = open();
    tapOn(part(view, "btnOpen1"));
    roundTrip();
    ASSERT_TRUE(view.running());
    fixture.viewMgr().close(LOTTERY_VIEW);
    // Runs beyond the time at which the light would have stopped. A callback that outlived its
    // board would open the award here.
    advance(LotteryView::BASE_TIME + 1.5, 0.1);
    EXPECT_EQ(opened(AWARD_VIEW), nullptr);
    // The win is the model's all the same, and shows at the next opening.
    LotteryView& again = open();
    tapOn(part(again, "chkMyRecords"));
    // The own list comes from the model on this opening, so the win is listed although its light
    // was cut short.
    EXPECT_EQ(rows(again), std::vector<std::string>{row(serverRole().nickname, drawn()[0])});
}

TEST_F(LotteryViewTest, AResetOfTheControllersMidRunLeavesTheBoardToFinishAlone) {
    LotteryView& view = open();
    tapOn(part(view, "btnOpen1"));
    roundTrip();
    ASSERT_TRUE(view.running());
    // From here the board must finish with what it already holds, because the model it was opened
    // with no longer exists.
    ctrls().reset();
    runToEnd(view);
    // The model that drew is gone: its wins are not announced, and the award still shows.
    EXPECT_NE(opened(AWARD_VIEW), nullptr);
    EXPECT_TRUE(part<Widget>(view, "btnOpen1").enabled());
}

TEST_F(LotteryViewTest, TheRulesAndTheOwnPrizesStayUsableDuringARun) {
    // The rules window is replaced as well, so its parameters can be read after the tap.
    standIn(RULE_VIEW);
    LotteryView& view = open();
    tapOn(part(view, "btnOpen1"));
    roundTrip();
    ASSERT_TRUE(view.running());
    tapOn(part(view, "btnRule"));
    const RuleViewParams* rules = opened(RULE_VIEW);
    ASSERT_NE(rules, nullptr);
    // The title comes from the rule table, so the test follows the table's text.
    EXPECT_EQ(rules->title, _C<RuleConfig>().find("hunt_1")->name);
    fixture.viewMgr().close(RULE_VIEW);
    // Until the prize-record windows are registered, the button says so.
    tapOn(part(view, "btnMyAwards"));
    EXPECT_EQ(tips(), std::vector<std::string>{_T("FUNC_NOT_OPEN")});
    // Neither side button may stop the light or disturb the run.
    EXPECT_TRUE(view.running());
}

TEST_F(LotteryViewTest, TheDatesFollowTheActivityWindowAfterTheFirstSecond) {
    LotteryView& view = open();
    // The text is filled by the once-a-second update, so it is empty right after opening. The 1.1
    // s below cover the first update.
    EXPECT_EQ(part<Text>(view, "txtLeftTime").text(), "");
    advance(1.1);
    EXPECT_EQ(part<Text>(view, "txtLeftTime").text(), _T("ACTIVITY_END"));
}

TEST_F(LotteryViewTest, TheRankingNumbersTheServersRowsAndRepeatsTheOwnRowBelow) {
    // A second player is needed for two ranks, and its markup name shows that the ranking prints
    // names literally too.
    OtherPlayer other = joinOther("player2", MARKUP_NAME);
    bool answered = false;
    // Owns the request below and shares this scope with the flag its callback writes, so both last
    // until the answer has been waited for.
    Lifetime owner;
    other.session->request(owner, M_Lottery::lottery, 10,
                           [&](const RequestResult<lottery::LotteryResult>& result) { answered = result.ok(); });
    // The other player's ten hunts must be booked before the own hunt, or the pool and the shares
    // below would differ.
    ASSERT_TRUE(pumpUntil([&] { return answered; }));
    // The model needs the role's id for the ranking to tell which row is the player's own.
    ctrls().get<RoleCtrl>().getModel().setRoleId(roleId);
    LotteryView& board = open();
    tapOn(part(board, "btnOpen1"));
    roundTrip();
    tapOn(part(board, "btnRank"));
    roundTrip();
    auto* rank = fixture.viewMgr().getViewByName(LOTTERY_RANK);
    ASSERT_NE(rank, nullptr);
    const auto items = part<ListView>(*rank, "listRecord").items();
    ASSERT_EQ(items.size(), 2U);
    // A pool of 2 000 000 and 5 000 for each of the eleven hunts: the first share is 21%, the second 15%.
    EXPECT_EQ(textsUnder(*items[0]), std::string("1") + MARKUP_NAME + "10" + "431550Coin");
    // Eleven hunts bring the pool to 2 055 000, of which 21% is 431 550 and 15% is 308 250. The
    // rank, name, hunt count and prize are joined without separators, hence the run of digits.
    EXPECT_EQ(textsUnder(*items[1]), "2" + serverRole().nickname + "1" + "308250Coin");
    // The panel below the list must repeat the whole row, rank included, not just the name.
    EXPECT_EQ(textsUnder(part(*rank, "pnlMyItem")), textsUnder(*items[1]));
    run(0.3);
    shots.shoot("lottery_rank");
}

}  // namespace
}  // namespace ondavel::test
