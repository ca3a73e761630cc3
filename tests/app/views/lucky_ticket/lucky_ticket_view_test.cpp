// The number guessing by real taps against the local server: the stand shows the server's rounds, draws and payouts.
#include "app/views/lucky_ticket/lucky_ticket_view.h"

#include <gtest/gtest.h>

#include "app/ctrls/lucky_ticket_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/messages/m_pot.h"
#include "app/utils/display_text.h"
#include "app/views/component/rule_view_name.h"
#include "app/views/lucky_ticket/lucky_guess_result.h"
#include "app/views/lucky_ticket/lucky_guess_view.h"
#include "config/rule_config.h"
#include "devserver/game_client.h"
#include "devserver/server_faults.h"
#include "devserver/server_state.h"
#include "devserver/ticket_pot.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/edit_box.h"
#include "engine/ui/image_view.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "proto/pot.pb.h"
#include "support/app/screen.h"
#include "support/app/server_fixture.h"
#include "support/app/shots.h"
#include "support/touches.h"

namespace ondavel::test {
namespace {

// A point on the dimmed screen beside the window; a tap here closes the stand.
constexpr Vec2 OUTSIDE{20, 20};

// Walks the tree depth first, a node before its children, and ends each text with a bar, so two
// cells "12" and "3" cannot be mistaken for "1" and "23". Hidden texts are skipped, but a hidden
// parent does not hide its visible children.
std::string textsUnder(Node& node) {
    std::string out;
    if (auto* text = dynamic_cast<Text*>(&node); text && text->visible()) out += text->text() + "|";
    for (const auto& child : node.children()) out += textsUnder(*child);
    return out;
}

// The tests drive the round themselves through the server's pot: drawNow() fixes the number and
// payNow() pays and opens the next round. After each, a round trip lets the pushes reach the stand
// before anything is read.
class LuckyTicketViewTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        // The server and the client's model get the same count. The popup checks the model and the
        // server checks its own role, so tests that want the two to disagree change one of them
        // later.
        serverRole().treasure = 100;
        ctrls().get<RoleCtrl>().getModel().setTreasure(100);
    }

    TicketPot& pot() { return server.ticketPot(); }
    // Returns after the server has answered, so the round, the pool and the countdown are filled
    // in.
    LuckyTicketView& open() {
        auto& view = static_cast<LuckyTicketView&>(fixture.viewMgr().show(LUCKY_TICKET));
        roundTrip();
        return view;
    }
    template <class View>
    View* window(std::string_view name) {
        // Gives null when no window has the name, when it has another type, and when it is closed
        // but still held by the manager.
        auto* view = dynamic_cast<View*>(fixture.viewMgr().getViewByName(name));
        return view && !view->closed() ? view : nullptr;
    }
    // The popup is opened by the stand's own button, so this works while betting is allowed.
    LuckyGuessView& openGuess(LuckyTicketView& board) {
        tapOn(part(board, "btnGuess"));
        auto* guess = window<LuckyGuessView>(LUCKY_GUESS.name);
        EXPECT_NE(guess, nullptr);
        return *guess;
    }
    // Types `code`, sets the count by the steppers and confirms, all by taps.
    void bet(LuckyTicketView& board, const std::string& code, int count = 1) {
        LuckyGuessView& guess = openGuess(board);
        typeInto(guess, LuckyGuessView::CODE_BOX_NAME, code);
        // The popup starts at a count of one, so a count of two takes a single tap.
        for (int i = 1; i < count; ++i) tapOn(part(guess, "btnAdd"));
        tapOn(part(guess, "btnGuess"));
        roundTrip();
    }
    // One string per round, with the visible texts of the row joined by bars.
    std::vector<std::string> rows(LuckyTicketView& board) {
        std::vector<std::string> out;
        for (Node* row : part<ListView>(board, "listRecord").items()) out.push_back(textsUnder(*row));
        return out;
    }
    std::string digits(LuckyTicketView& board) {
        std::string out;
        // Hidden digits are left out, so an undrawn round gives an empty string, and a digit shown
        // too early would appear in it.
        for (int i = 1; i <= 5; ++i) {
            auto& digit = part<Text>(board, "txtNum" + std::to_string(i));
            if (digit.visible()) out += digit.text();
        }
        return out;
    }
    // True when all five placeholders show; one hidden placeholder is enough for false.
    bool placeholdersShown(LuckyTicketView& board) {
        for (int i = 1; i <= 5; ++i)
            if (!part(board, "imgNum" + std::to_string(i)).visible()) return false;
        return true;
    }
    // Counts the bet requests that reached the server, which tells a bet refused by the popup from
    // one refused by the server.
    int bets() { return server.state().faults().received(M_Pot::bet.id); }
    std::string round(int n) { return "第" + std::to_string(n) + "期"; }

    Shots shots;
};

TEST_F(LuckyTicketViewTest, ABetTheDrawAndThePayoutFollowTheServer) {
    LuckyTicketView& board = open();
    // Kept because the payout moves the pot on to the next round, while the rows below still name
    // this one.
    const int first = pot().current().number;
    EXPECT_EQ(part<Text>(board, "txtCurRound").text(), round(first));
    EXPECT_EQ(part<Text>(board, "txtGoldPool").text(), "1000000");
    EXPECT_EQ(part<Text>(board, "txtLeftTimeTitle").text(), _T("LUCKY_TICKET_SHOW_LEFT_TIME"));
    EXPECT_TRUE(placeholdersShown(board));
    EXPECT_EQ(digits(board), "");
    EXPECT_TRUE(part<Widget>(board, "btnGuess").enabled());
    EXPECT_TRUE(rows(board).empty());
    // The rules window is replaced so that its parameters can be read.
    standIn(RULE_VIEW);
    tapOn(part(board, "btnRule"));
    const RuleViewParams* rules = opened(RULE_VIEW);
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(rules->title, _C<RuleConfig>().find("lottery_1")->name);
    fixture.viewMgr().close(RULE_VIEW);

    // Leading zeros are kept; the count of two costs ten cards.
    bet(board, "01234", 2);
    EXPECT_EQ(tips(), std::vector<std::string>{_T("LUCKY_TICKET_BET_SUC")});
    EXPECT_EQ(window<LuckyGuessView>(LUCKY_GUESS.name), nullptr);
    EXPECT_EQ(serverRole().treasure, 90);
    EXPECT_EQ(ctrls().get<RoleCtrl>().getModel().getTreasure(), 90);
    // A count of two is one entry with a count, not two entries with the same code.
    ASSERT_EQ(pot().current().bets.at(roleId).size(), 1U);
    EXPECT_EQ(pot().current().bets.at(roleId)[0].code, "01234");
    EXPECT_EQ(rows(board), std::vector<std::string>{round(first) + "|" + _T("LUCKY_TICKET_UNOPEN") + "|详情|"});
    // The pool figure waits for the server's next word.
    EXPECT_EQ(part<Text>(board, "txtGoldPool").text(), "1000000");
    shots.shoot("lucky_ticket_bet");

    // A second bet in the round adds no row and leaves the list as it was.
    Node* row = part<ListView>(board, "listRecord").items()[0];
    bet(board, "99234");
    EXPECT_EQ(tips(), std::vector<std::string>{_T("LUCKY_TICKET_BET_SUC")});
    // Comparing node pointers shows that the row was neither rebuilt nor replaced, which equal
    // texts could not prove.
    EXPECT_EQ(part<ListView>(board, "listRecord").items(), std::vector<Node*>{row});

    // The number is fixed here so that the bets placed above win in known tiers.
    ASSERT_TRUE(pot().drawNow("01234"));
    roundTrip();
    EXPECT_EQ(digits(board), "01234");
    for (int i = 1; i <= 5; ++i) EXPECT_FALSE(part(board, "imgNum" + std::to_string(i)).visible());
    // Betting stays closed between the draw and the next round.
    EXPECT_FALSE(part<Widget>(board, "btnGuess").enabled());
    EXPECT_EQ(part<Text>(board, "txtLeftTimeTitle").text(), _T("LUCKY_TICKET_NEXT_ROUND"));
    EXPECT_EQ(rows(board)[0], round(first) + "|" + _T("LUCKY_TICKET_RIGHT_NUM_TITLE") + "01234|详情|");
    tapOn(part(board, "chkRecords"));
    EXPECT_EQ(board.currentTab(), LuckyTicketModel::RECORD);
    EXPECT_EQ(rows(board)[0], round(first) + "|" + _T("LUCKY_TICKET_RIGHT_NUM_TITLE") + "01234|详情|");
    // The drawn round joins three others in the record list, while the own tab had a single row.
    EXPECT_EQ(rows(board).size(), 4U);
    shots.shoot("lucky_ticket_drawn");

    // A pool of 1 000 000 and 5 000 a bet: the two bets on the drawn code share half of it, and the one whose last
    // three digits match takes the 15% of tier 3 alone.
    const int64_t gold = serverRole().gold;
    // Three bets raise the pool to 1 015 000. Half is 507 500 and 15% is 152 250. "99234" shares
    // "234" with "01234" but differs in the fourth digit from the end, so it stays in tier 3.
    pot().payNow();
    roundTrip();
    EXPECT_EQ(serverRole().gold, gold + 507'500 + 152'250);
    EXPECT_EQ(ctrls().get<RoleCtrl>().getModel().getGold(), serverRole().gold);
    EXPECT_EQ(part<Text>(board, "txtCurRound").text(), round(first + 1));
    // What the winners did not take is carried into the next round: 355 250.
    EXPECT_EQ(part<Text>(board, "txtGoldPool").text(), std::to_string(1'015'000 - 507'500 - 152'250));
    EXPECT_TRUE(placeholdersShown(board));
    EXPECT_TRUE(part<Widget>(board, "btnGuess").enabled());
    // With no popup above it, the stand closes on a tap beside it.
    tap(OUTSIDE);
    EXPECT_FALSE(fixture.viewMgr().isOpen(LUCKY_TICKET));
}

TEST_F(LuckyTicketViewTest, TheDetailsShowTheOwnBetsAndTheTiersOfARound) {
    LuckyTicketView& board = open();
    bet(board, "55555");
    // Undrawn: no gold column and no badge.
    tapOn(part(board, "btnDetail"));
    roundTrip();
    auto* own = window<LuckyGuessResult>(LUCKY_GUESS_RESULT.name);
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(part(*own, "txtUnopenTitle").visible());
    EXPECT_FALSE(part(*own, "txtRightNum").visible());
    EXPECT_FALSE(part(*own, "txtTitle3").visible());
    const auto& undrawn = part<ListView>(*own, "listRecord").items();
    ASSERT_EQ(undrawn.size(), 1U);
    // The code and the count are the visible texts. The hidden gold column adds nothing, not even
    // a bar.
    EXPECT_EQ(textsUnder(*undrawn[0]), "55555|1|");
    EXPECT_FALSE(ViewBase::needChild(*undrawn[0], "imgSign").visible());
    fixture.viewMgr().close(LUCKY_GUESS_RESULT);
    run(0.1);

    bet(board, "12345");
    // Ends in 45, so that "12345" matches in two digits and "55555" in one.
    pot().drawNow("00045");
    roundTrip();
    tapOn(part(board, "btnDetail"));
    roundTrip();
    own = window<LuckyGuessResult>(LUCKY_GUESS_RESULT.name);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(part<Text>(*own, "txtRightNum").text(), "00045");
    EXPECT_FALSE(part(*own, "txtUnopenTitle").visible());
    const auto& drawn = part<ListView>(*own, "listRecord").items();
    // Both bets of the round are listed in the order they were placed, including the one that wins
    // nothing.
    ASSERT_EQ(drawn.size(), 2U);
    // "55555" matches the last digit alone, which wins nothing; "12345" the last two (tier 4), its only bet.
    const int64_t pool = pot().pool();
    // A dash stands where there is no gold, and the badge is kept for winning bets.
    EXPECT_EQ(textsUnder(*drawn[0]), "55555|1|-|");
    EXPECT_FALSE(ViewBase::needChild(*drawn[0], "imgSign").visible());
    // A tenth of the pool goes to tier 4, and this single bet takes it whole. With two bets at 5
    // 000 each on 1 000 000, that is 101 000.
    EXPECT_EQ(textsUnder(*drawn[1]), "12345|1|" + std::to_string(pool * 10 / 100) + "|");
    EXPECT_TRUE(ViewBase::needChild(*drawn[1], "imgSign").visible());
    shots.shoot("lucky_guess_result_own");
    fixture.viewMgr().close(LUCKY_GUESS_RESULT);
    run(0.1);

    // On the record tab the same button leads to the tiers of the round instead of the player's
    // bets.
    tapOn(part(board, "chkRecords"));
    tapOn(part(board, "btnDetail"));
    roundTrip();
    auto* tiers = window<LuckyGuessResult>(LUCKY_GUESS_RESULT.name);
    ASSERT_NE(tiers, nullptr);
    EXPECT_EQ(part<Text>(*tiers, "txtTitle1").text(), _T("LUCKY_TICKET_RESULT_TITLE_4"));
    EXPECT_TRUE(part(*tiers, "txtTitle3").visible());
    const auto& rowsByTier = part<ListView>(*tiers, "listRecord").items();
    // One row per tier, including tiers nobody won, which show a count of 0 and a dash.
    ASSERT_EQ(rowsByTier.size(), 4U);
    EXPECT_EQ(textsUnder(*rowsByTier[0]), "一等奖|0|-|");
    EXPECT_EQ(textsUnder(*rowsByTier[3]), "四等奖|1|" + std::to_string(pool * 10 / 100) + "|");
    // The badge marks the player's own wins, so the tier list leaves it hidden even on the tier
    // that was won.
    for (Node* row : rowsByTier) EXPECT_FALSE(ViewBase::needChild(*row, "imgSign").visible());
    shots.shoot("lucky_guess_result_tiers");
}

TEST_F(LuckyTicketViewTest, ThePopupChecksCardsBeforeTheCodeAndSendsNothingItRefuses) {
    LuckyTicketView& board = open();
    LuckyGuessView& guess = openGuess(board);
    EXPECT_EQ(part<Text>(guess, "txtGuessNum").text(), "1");
    // The stepper must stop at one, since a bet of zero makes no sense.
    tapOn(part(guess, "btnReduce"));
    EXPECT_EQ(guess.count(), 1);
    // The entry takes five characters and no sixth.
    typeInto(guess, LuckyGuessView::CODE_BOX_NAME, "123456");
    EXPECT_EQ(guess.codeBox().text(), "12345");
    // Each case names the code, the count and the text key of the one tip it must produce.
    struct Case {
        std::string code;
        int count;
        const char* tip;
    };
    // 100 cards buy 20 bets; a code that is wrong as well still hears about the cards first.
    const Case cases[] = {{"12", 21, "LUCKY_TICKET_NOT_ENOUGH"},
                          {"1234", 1, "LUCKY_TICKET_CODE_COUNT_ERROR"},
                          {"", 1, "LUCKY_TICKET_CODE_COUNT_ERROR"},
                          {"12+45", 1, "LUCKY_TICKET_CODE_FORMAT_ERROR"}};
    for (const Case& c : cases) {
        while (guess.count() > 1) tapOn(part(guess, "btnReduce"));
        // The count is first brought back to one, then raised by count - 1 taps. For 21 that is
        // twenty taps, and 21 bets at five cards need 105, more than the 100 held.
        for (int i = 1; i < c.count; ++i) tapOn(part(guess, "btnAdd"));
        typeInto(guess, LuckyGuessView::CODE_BOX_NAME, c.code);
        tapOn(part(guess, "btnGuess"));
        EXPECT_EQ(tips(), std::vector<std::string>{_T(c.tip)}) << c.code;
        run(3);
    }
    // The last case left the count at one, so the price shown is that of a single bet.
    EXPECT_EQ(ViewBase::needChild<Text>(part(guess, "pnlCost"), "txtCost").text(), "x5");
    // All four cases were turned down by the popup itself, before any request was sent.
    EXPECT_EQ(bets(), 0);
    // The random pick fills five digits, which bet as they are.
    tapOn(part(guess, "btnRandom"));
    const std::string picked = guess.codeBox().text();
    ASSERT_EQ(picked.size(), 5U);
    // A find result of npos means that no character lies outside the digits.
    EXPECT_EQ(picked.find_first_not_of("0123456789"), std::string::npos);
    tapOn(part(guess, "btnGuess"));
    roundTrip();
    // Comparing with the server's entry shows that the picked code was sent unchanged, leading
    // zeros included.
    EXPECT_EQ(pot().current().bets.at(roleId)[0].code, picked);
}

TEST_F(LuckyTicketViewTest, ARefusedBetLeavesThePopupWithItsEntryAndCount) {
    LuckyTicketView& board = open();
    // Lowered on the server alone, after the stand has opened. The client's model still says 100,
    // so the popup lets the bet through and the refusal has to come from the server.
    serverRole().treasure = 4;
    LuckyGuessView& guess = openGuess(board);
    typeInto(guess, LuckyGuessView::CODE_BOX_NAME, "00000");
    tapOn(part(guess, "btnAdd"));
    tapOn(part(guess, "btnGuess"));
    roundTrip();
    EXPECT_EQ(tips(), std::vector<std::string>{"夺宝卡不足"});
    // The same popup object must still be open, so the player can correct the bet without typing
    // it again.
    ASSERT_EQ(window<LuckyGuessView>(LUCKY_GUESS.name), &guess);
    EXPECT_EQ(guess.codeBox().text(), "00000");
    EXPECT_EQ(guess.count(), 2);
    EXPECT_TRUE(rows(board).empty());
    // After the draw the server takes no bet, and says so.
    serverRole().treasure = 100;
    pot().drawNow();
    roundTrip();
    run(3);
    // The popup from before is used again. Two bets cost ten of the 100 cards, so the draw is the
    // one reason left for a refusal.
    tapOn(part(guess, "btnGuess"));
    roundTrip();
    EXPECT_EQ(tips(), std::vector<std::string>{"本期已开奖, 请等待下期竞猜"});
    // A bet refused after the draw must not cost cards.
    EXPECT_EQ(serverRole().treasure, 100);
}

TEST_F(LuckyTicketViewTest, TheCountdownStopsAtZeroUntilTheServerSpeaks) {
    // The short durations are set before the stand opens, so its first answer already carries
    // them.
    pot().setDurations(3, 20);
    LuckyTicketView& board = open();
    // Read from the server and not written as 3, so the checks below follow what the server really
    // counts.
    const int32_t left = pot().leftSeconds();
    EXPECT_EQ(part<Text>(board, "txtLeftTime").text(), formatLeftTime(left));
    // The stand's own second runs ahead of the server's clock, which stands still meanwhile.
    engine().step(1.0);
    EXPECT_EQ(part<Text>(board, "txtLeftTime").text(), formatLeftTime(left - 1));
    // Goes on past the end of the countdown, which has to stay at zero and not turn negative.
    run(left + 2, 1.0);
    EXPECT_EQ(part<Text>(board, "txtLeftTime").text(), formatLeftTime(0));
    // Taken while the countdown stands at zero. An unchanged count after the draw shows that the
    // stand was updated by a push and did not ask again.
    const int asked = server.state().faults().received(M_Pot::getInfo.id);
    // The server's clock brings the draw, and the countdown starts again from its push.
    advance(left + 0.5);
    roundTrip();
    EXPECT_EQ(server.state().faults().received(M_Pot::getInfo.id), asked);
    // Compared with the server's own code, since this draw is made by the clock and its number is
    // not fixed.
    EXPECT_EQ(digits(board), pot().current().code);
    EXPECT_EQ(part<Text>(board, "txtLeftTimeTitle").text(), _T("LUCKY_TICKET_NEXT_ROUND"));
    // Texts are compared here, which orders them as times as long as both have the same width.
    // More than 15 s left means the countdown has restarted.
    EXPECT_GT(part<Text>(board, "txtLeftTime").text(), formatLeftTime(15));
}

TEST_F(LuckyTicketViewTest, ADrawWhileTheStandIsClosedReachesTheModelAndTheNextOpeningAsksAgain) {
    // This first opening is needed for its answer: it gives the model the information that a later
    // push can update.
    open();
    fixture.viewMgr().close(LUCKY_TICKET);
    run(0.1);
    pot().drawNow("24680");
    roundTrip();
    const LuckyTicketInfo* info = ctrls().get<LuckyTicketCtrl>().getModel().getInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->isOpen);
    // The newest round is at the front of the general list, so the draw is looked for there.
    EXPECT_EQ(info->sysList.front().code, "24680");
    const int asked = server.state().faults().received(M_Pot::getInfo.id);
    LuckyTicketView& again = open();
    // One more request than before: the opening asks the server afresh, even though the model
    // already heard of the draw.
    EXPECT_EQ(server.state().faults().received(M_Pot::getInfo.id), asked + 1);
    EXPECT_EQ(digits(again), "24680");
}

TEST_F(LuckyTicketViewTest, PushesBeforeTheFirstAnswerAreIgnored) {
    // Creates the controller before the push is sent, so that it is there to receive it. No window
    // is opened, so nothing has been asked yet.
    ctrls().get<LuckyTicketCtrl>();
    pot::CodeOpen open;
    open.set_lucky_num("11111");
    toRole([&](GameClient& client) { client.push(M_Pot::onCodeOpen, open); });
    roundTrip();
    // The push has to be dropped: it carries a number but no round or pool from which the
    // information could be built.
    EXPECT_EQ(ctrls().get<LuckyTicketCtrl>().getModel().getInfo(), nullptr);
}

TEST_F(LuckyTicketViewTest, ClosingOrLosingTheConnectionWithAnAnswerOnItsWayLeavesNothingBehind) {
    // The count before any window opens, against which the end of the test is measured.
    const size_t timers = engine().scheduler().size();
    LuckyTicketView& board = open();
    bet(board, "13579");
    // The stand goes while the details are asked for, and the connection while a bet is.
    tapOn(part(board, "btnDetail"));
    fixture.viewMgr().close(LUCKY_TICKET);
    roundTrip();
    // The answer arrives after the stand has gone, so it must not open a details window on its
    // own.
    EXPECT_EQ(window<LuckyGuessResult>(LUCKY_GUESS_RESULT.name), nullptr);
    LuckyTicketView& again = open();
    LuckyGuessView& guess = openGuess(again);
    typeInto(guess, LuckyGuessView::CODE_BOX_NAME, "24680");
    tapOn(part(guess, "btnGuess"));
    // Cuts the connection while the bet is unanswered. The windows are then closed by hand, the
    // popup before the stand it was opened from.
    server.dropConnections();
    fixture.viewMgr().close(LUCKY_GUESS);
    fixture.viewMgr().close(LUCKY_TICKET);
    advance(1);
    // A draw without a connection must do nothing on the client; the second around it gives late
    // callbacks time to run.
    pot().drawNow();
    advance(1);
    // Not more than at the start: timers that belonged to the windows or their requests must be
    // gone. Fewer is accepted, since others may have ended meanwhile.
    EXPECT_LE(engine().scheduler().size(), timers);
}

}  // namespace
}  // namespace ondavel::test
