// The blessing board by real taps against the local server: the luck shown is the server's, every blessing is charged
// and consoled by the server's pushes, and a full prize is claimed.
#include "app/views/bless/blessing_view.h"

#include <gtest/gtest.h>

#include "app/ctrls/bless_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/errors/activity_error.h"
#include "app/messages/m_bless.h"
#include "app/views/bless/bless_awards.h"
#include "app/views/component/award_view_name.h"
#include "app/views/component/awards_view_name.h"
#include "app/views/component/request_overlay.h"
#include "app/views/component/rule_view_name.h"
#include "config/bless_config.h"
#include "config/rule_config.h"
#include "devserver/server_faults.h"
#include "devserver/server_state.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "support/app/screen.h"
#include "support/app/server_fixture.h"
#include "support/app/shots.h"
#include "support/touches.h"

namespace ondavel::test {
namespace {

// Luck is counted in steps of 0.0001%, so full luck is 1 000 000 and one step less reads 99.9999%.
constexpr int32_t FULL = BlessModel::FULL_LUCK;
// Gold paid back for each paid blessing, whether or not it wins. Claiming a full prize does not
// pay it.
constexpr int64_t CONSOLATION = 20'000;
// Treasure cards taken for one blessing.
constexpr int32_t COST = 10;

// The id must be in the configuration table, since the row found is used without a check.
std::string content(int id) {
    return _C<BlessConfig>().find(id)->content;
}

// Luck, cards and gold are planted in the server's role and read back there, while the texts are
// read from the board. Each test can so compare what the server did with what the player sees.
class BlessingViewTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        standIn(AWARD_VIEW);
        standIn(AWARDS_VIEW);
        RoleModel& role = ctrls().get<RoleCtrl>().getModel();
        // Starts the client's counts level with the server's. Later changes have to come through
        // the server's pushes, so a missing push shows up as a difference.
        role.setTreasure(serverRole().treasure);
        role.setGold(serverRole().gold);
    }

    // The board asks for the luck when it is shown, so luck planted for a test must be set before
    // this call. The round trip lets the answer arrive before the board is used.
    BlessingView& open() {
        auto& view = static_cast<BlessingView&>(fixture.viewMgr().show(BLESSING_VIEW));
        roundTrip();
        return view;
    }
    void tapAltar(BlessingView& view, int id) { tapOn(part(view, "pnlItem_" + std::to_string(id))); }
    // Presses the board's one button, which blesses or, at full luck, claims the prize. The
    // caption read by buttonText tells which of the two it stands for.
    void bless(BlessingView& view) {
        tapOn(part(view, "btnBlessing"));
        roundTrip();
    }
    std::string luckText(BlessingView& view) { return part<Text>(view, "txtLuckyValue").text(); }
    std::string buttonText(BlessingView& view) {
        return ViewBase::needChild<Text>(part(view, "btnBlessing"), "txtName").text();
    }
    std::string shownName(BlessingView& view) {
        return ViewBase::needChild<Text>(part(view, "pnlBlessingItem"), "txtName").text();
    }
    int32_t serverLuck(int id) { return serverRole().blessLuck[id]; }

    Shots shots;
};

TEST(BlessingLuckText, IsCappedAtFullAndDropsTrailingZeros) {
    // The number is divided by 10 000 and cut of needless zeros: 37037 gives 3.7037%, and 120 000
    // gives 12% with no point left. A luck of 1 250 000 would be 125% and is held at 100%.
    const std::pair<int32_t, const char*> cases[] = {
        {0, "0%"},        {1834, "0.1834%"}, {37037, "3.7037%"}, {500'000, "50%"},
        {120'000, "12%"}, {1, "0.0001%"},    {FULL, "100%"},     {FULL + 250'000, "100%"},
    };
    for (const auto& [luck, text] : cases) EXPECT_EQ(BlessingView::formatLuck(luck), text) << luck;
}

TEST_F(BlessingViewTest, ABlessingIsChargedAndConsoledByTheServerAndShowsItsNewLuck) {
    // Planted before the board opens, and on prize 2, while the board starts on prize 1. The text
    // must therefore change with the tap on the altar and not before.
    serverRole().blessLuck[2] = 37037;
    BlessingView& view = open();
    EXPECT_EQ(view.current(), 1);
    EXPECT_EQ(luckText(view), "0%");
    EXPECT_EQ(buttonText(view), _T("BLESS"));
    EXPECT_EQ(shownName(view), content(1));
    shots.shoot("bless_board");

    tapAltar(view, 2);
    EXPECT_EQ(luckText(view), "3.7037%");
    // Both counts are taken before the blessing, because the checks below are on the difference it
    // makes.
    const int32_t cards = serverRole().treasure;
    const int64_t gold = serverRole().gold;
    bless(view);
    EXPECT_EQ(serverRole().treasure, cards - COST);
    const RoleModel& role = ctrls().get<RoleCtrl>().getModel();
    EXPECT_EQ(role.getTreasure(), cards - COST);
    const int32_t luck = serverLuck(2);
    // The server draws by chance, so either outcome is valid here and the test follows the one
    // that happened. A win empties the luck, which is how the two are told apart.
    if (luck == 0) {
        // The server drew the prize: the list popup shows the consolation and the prize.
        const AwardsViewParams* awards = opened(AWARDS_VIEW);
        ASSERT_NE(awards, nullptr);
        ASSERT_EQ(awards->awards.size(), 2U);
        EXPECT_EQ(awards->awards[1].name, content(2));
    } else {
        // A miss adds this prize's step of 37037 once more: 74074 in all, which the board shows as
        // 7.4074%.
        EXPECT_EQ(luck, 2 * 37037);
        EXPECT_EQ(luckText(view), BlessingView::formatLuck(luck));
        // A miss opens the single award popup, with the consolation alone. A win uses the list
        // popup instead.
        const AwardViewParams* award = opened(AWARD_VIEW);
        ASSERT_NE(award, nullptr);
        EXPECT_EQ(award->desc, BlessingView::GIFT_NAME);
        EXPECT_EQ(award->icon, BlessingView::GIFT_ICON);
        EXPECT_EQ(serverRole().gold, gold + CONSOLATION);
        EXPECT_EQ(role.getGold(), gold + CONSOLATION);
    }
    // The card count follows the server's push.
    EXPECT_EQ(part<Text>(view, "txtMyCard").text(), std::to_string(cards - COST));
}

TEST_F(BlessingViewTest, ABlessingThatWinsShowsTheConsolationThenThePrizeAndEmptiesTheLuck) {
    // The luck makes the win certain: the chance is the rate raised by it.
    serverRole().blessLuck[3] = FULL - 1;
    BlessingView& view = open();
    tapAltar(view, 3);
    EXPECT_EQ(luckText(view), "99.9999%");
    const int64_t gold = serverRole().gold;
    bless(view);
    EXPECT_EQ(serverLuck(3), 0);
    // Two sums arrive together: the consolation of 20 000 and the prize itself, 500 000 gold, so
    // 520 000 in all.
    EXPECT_EQ(serverRole().gold, gold + CONSOLATION + 500'000);
    const AwardsViewParams* awards = opened(AWARDS_VIEW);
    ASSERT_NE(awards, nullptr);
    // The order matters to the player: the consolation stands first and the prize second.
    ASSERT_EQ(awards->awards.size(), 2U);
    EXPECT_EQ(awards->awards[0].name, BlessingView::GIFT_NAME);
    EXPECT_EQ(awards->awards[0].icon, BlessingView::GIFT_ICON);
    EXPECT_EQ(awards->awards[1].name, content(3));
    EXPECT_EQ(awards->awards[1].icon, _C<BlessConfig>().find(3)->icon);
    EXPECT_EQ(luckText(view), "0%");
    EXPECT_EQ(buttonText(view), _T("BLESS"));
}

TEST_F(BlessingViewTest, AFullPrizeIsClaimedAloneAndItsRecordListed) {
    // Five above full: luck past the limit must still read 100% and be claimable, just like the
    // exact limit planted for prize 5.
    serverRole().blessLuck[1] = FULL + 5;
    serverRole().blessLuck[5] = FULL;
    BlessingView& view = open();
    EXPECT_EQ(luckText(view), "100%");
    EXPECT_EQ(buttonText(view), _T("ACTIVITY_GET_LABEL"));
    shots.shoot("bless_full");
    const int32_t cards = serverRole().treasure;
    // The same button press as for a blessing. With full luck it sends a claim, so the cards must
    // stay as they were.
    bless(view);
    // A claim costs nothing, pays no consolation and hands the cannon over on the server.
    EXPECT_EQ(serverRole().treasure, cards);
    EXPECT_EQ(serverLuck(1), 0);
    EXPECT_NE(std::find(serverRole().guns.begin(), serverRole().guns.end(), 12), serverRole().guns.end());
    const AwardViewParams* award = opened(AWARD_VIEW);
    ASSERT_NE(award, nullptr);
    EXPECT_EQ(award->desc, content(1));
    // The claimed prize is shown by itself, so the list popup used for a win by blessing must stay
    // unopened.
    EXPECT_EQ(opened(AWARDS_VIEW), nullptr);
    EXPECT_EQ(luckText(view), "0%");
    EXPECT_EQ(buttonText(view), _T("BLESS"));
    // The board adds no cannon of its own: the role's list is the server's pushes'.
    fixture.viewMgr().close(AWARD_VIEW);

    tapAltar(view, 5);
    bless(view);
    tapOn(part(view, "btnMyAward"));
    roundTrip();
    auto* records = dynamic_cast<BlessAwards*>(fixture.viewMgr().getViewByName(BLESSING_AWARDS));
    ASSERT_NE(records, nullptr);
    const auto rows = records->list().items();
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(ViewBase::needChild<Text>(*rows[0], "txtAward").text(), content(1));
    // The records stand in the order of the claims, prize 1 and then prize 5, and the two carry
    // different states.
    EXPECT_EQ(ViewBase::needChild<Text>(*rows[0], "txtState").text(), _T("LUCKY_BAG_RECORD_STATE_2"));
    EXPECT_EQ(ViewBase::needChild<Text>(*rows[1], "txtState").text(), _T("LUCKY_BAG_RECORD_STATE_1"));
    run(0.3);
    shots.shoot("bless_records");
    // Each opening asks again and appends the answer.
    fixture.viewMgr().close(BLESSING_AWARDS);
    run(0.1);
    tapOn(part(view, "btnMyAward"));
    roundTrip();
    auto* again = dynamic_cast<BlessAwards*>(fixture.viewMgr().getViewByName(BLESSING_AWARDS));
    ASSERT_NE(again, nullptr);
    // A new window and not the old one shown again. It must hold two rows: four would mean that
    // the second answer was piled on top of the first.
    EXPECT_NE(again, records);
    EXPECT_EQ(again->list().items().size(), 2U);
}

TEST_F(BlessingViewTest, SwitchingPrizesShowsEachOnesLuckAndTheRules) {
    serverRole().blessLuck[4] = 9174;
    serverRole().blessLuck[8] = 7692 * 3;
    standIn(RULE_VIEW);
    BlessingView& view = open();
    // Prize 4 comes twice on purpose: its luck must read the same after other prizes, one of them
    // with no luck at all, have been shown in between. 7692 * 3 is 23076, hence 2.3076%.
    const std::pair<int, const char*> shown[] = {{4, "0.9174%"}, {8, "2.3076%"}, {6, "0%"}, {4, "0.9174%"}};
    for (const auto& [id, text] : shown) {
        tapAltar(view, id);
        EXPECT_EQ(view.current(), id);
        EXPECT_EQ(luckText(view), text) << id;
        EXPECT_EQ(shownName(view), content(id));
        // Goes through all the altars, so it checks both that the tapped one is marked and that
        // the mark has left the one before.
        for (int k = 1; k <= BlessingView::PRIZES; ++k)
            EXPECT_EQ(ViewBase::needChild<Node>(part(view, "pnlItem_" + std::to_string(k)), "imgSelect").visible(),
                      k == id);
    }
    tapOn(part(view, "btnRule"));
    const RuleViewParams* rules = opened(RULE_VIEW);
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(rules->title, _C<RuleConfig>().find("bless_1")->name);
}

TEST_F(BlessingViewTest, RefusalsShowTheirTipsAndChangeNothing) {
    serverRole().treasure = COST - 1;
    // One card short, on the server and in the client's model alike, so both sides agree that 9
    // cards do not pay for a blessing that costs 10.
    ctrls().get<RoleCtrl>().getModel().setTreasure(COST - 1);
    BlessingView& view = open();
    bless(view);
    // Compares the whole list of tips, so a second tip for the same refusal would fail as well.
    EXPECT_EQ(tips(), std::vector<std::string>{"夺宝卡不足"});
    EXPECT_EQ(serverLuck(1), 0);
    EXPECT_EQ(luckText(view), "0%");
    EXPECT_EQ(opened(AWARD_VIEW), nullptr);

    // The server refuses a claim below full luck, whatever a client sends.
    bool refused = false;
    Lifetime owner;
    // Goes round the board and asks for prize 2, which has no luck, because the board itself
    // offers a claim only at full luck.
    app().session().request(owner, M_Bless::getAward, 2, [&](const RequestResult<NoBody>& result) {
        refused = result.errorCode == ActivityError::blessLuckNotFull;
    });
    roundTrip();
    EXPECT_TRUE(refused);

    // Exactly the price, set on the server alone: the client's model is not touched here. The
    // blessing goes through and leaves 0 cards, so the server's count is the one that decides.
    serverRole().treasure = COST;
    bless(view);
    EXPECT_EQ(serverRole().treasure, 0);
    EXPECT_NE(opened(AWARD_VIEW), nullptr);
}

TEST_F(BlessingViewTest, NothingIsSentBeforeTheLuckArrives) {
    auto& view = static_cast<BlessingView&>(fixture.viewMgr().show(BLESSING_VIEW));
    // No round trip since the window was shown, so the luck is still on its way when the button is
    // tapped. The tap must be dropped, not kept and sent once the luck arrives: the count stays 0
    // after the round trip.
    tapOn(part(view, "btnBlessing"));
    roundTrip();
    EXPECT_EQ(server.state().faults().received(M_Bless::bless.id), 0);
    EXPECT_EQ(luckText(view), "0%");
    bless(view);
    EXPECT_EQ(server.state().faults().received(M_Bless::bless.id), 1);
}

TEST_F(BlessingViewTest, ClosingTheBoardBeforeTheAnswerLeavesNothingBehind) {
    BlessingView& view = open();
    tapOn(part(view, "btnBlessing"));
    // Closed with the blessing's answer still outstanding. The reference view must not be used
    // from here on.
    fixture.viewMgr().close(BLESSING_VIEW);
    roundTrip();
    run(0.2);
    // The blessing is the server's and the model's; no window shows its award.
    EXPECT_EQ(opened(AWARD_VIEW), nullptr);
    EXPECT_EQ(opened(AWARDS_VIEW), nullptr);
    EXPECT_EQ(ctrls().get<BlessCtrl>().getModel().luckOf(1), serverLuck(1));
    EXPECT_FALSE(fixture.viewMgr().isOpen(BLESSING_VIEW));
}

TEST_F(BlessingViewTest, LosingTheConnectionMidBlessingLeavesNothingWaitingBehind) {
    // Lets the session show its waiting overlay in this test, and must come before the blessing
    // whose wait is to be seen.
    app().session().setRequestView(&fixture.viewMgr().getRequestView());
    BlessingView& view = open();
    // Follows the board without keeping it alive, so the last check can tell whether anything else
    // still holds it.
    const Ref<BlessingView> board(&view);
    tapOn(part(view, "btnBlessing"));
    // Shows that the request really is waiting when the connection is cut. Without this the
    // overlay's disappearance below could pass without ever having been shown.
    ASSERT_TRUE(fixture.viewMgr().getRequestView().visible());
    server.dropConnections();
    ASSERT_TRUE(pumpUntil([&] { return !fixture.viewMgr().getRequestView().visible(); }));
    EXPECT_EQ(opened(AWARD_VIEW), nullptr);
    EXPECT_EQ(opened(AWARDS_VIEW), nullptr);
    EXPECT_EQ(luckText(view), "0%");
    fixture.viewMgr().close(BLESSING_VIEW);
    run(0.2);
    // The reference is empty once the board has been destroyed. A request still waiting that held
    // on to the board would keep it set.
    EXPECT_FALSE(board);
}

}  // namespace
}  // namespace ondavel::test
