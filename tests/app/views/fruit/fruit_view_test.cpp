// The fruit slot machine by real taps against the local server: the reels stop on the fruits the server drew, three
// alike show their cards, the balance pushes wait for the stop, and however a roll ends the machine takes touches
// again and lets the held pushes go.
#include "app/views/fruit/fruit_view.h"

#include <fmt/printf.h>
#include <gtest/gtest.h>

#include "app/ctrls/fruit_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/messages/m_fruit.h"
#include "app/messages/m_role.h"
#include "app/views/component/award_view_name.h"
#include "config/fruit_config.h"
#include "devserver/game_client.h"
#include "devserver/server_state.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "lib/rich_text/html_label.h"
#include "support/app/screen.h"
#include "support/app/server_fixture.h"
#include "support/app/shots.h"
#include "support/touches.h"

namespace ondavel::test {
namespace {

// Frame step handed to advance. Timed work can end up to a frame late, so the checks made just
// before and after a stop stand at least 0.1 s, six frames, away from kSpin.
constexpr double kFrame = 1.0 / 60;
// Twenty steps: two of 0.2 s and eighteen of 0.1 s.
constexpr double kSpin = 2.2;

// Answers every roll with the next of `answers`, as a server that drew them would, holding the pushes first.
class ScriptedFruitCtrl : public FruitCtrl {
public:
    // Must hold one entry for each roll the test will cause: roll() takes the front without a
    // check, and front() of an empty vector is undefined.
    std::vector<FruitRoll> answers;
    // The answer is delivered before roll() returns, so the reels start from the tap itself and
    // the test needs no round trip. The freeze has to come first, because the end of the spin is
    // what lets the pushes go again.
    void roll() override {
        ctrls().get<RoleCtrl>().freezeEvents();
        const FruitRoll next = answers.front();
        answers.erase(answers.begin());
        getModel().rollSuc(next);
    }
};

// Joins the view, the client's role model and the server's own records, so that a test can compare
// what is drawn with what the server holds.
class FruitViewTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        standIn(AWARD_VIEW);
        ctrls().get<RoleCtrl>().getRoleInfo(roleId);
        ASSERT_TRUE(pumpUntil([&] { return role().hasRoleInfo(); }));
    }

    RoleModel& role() { return ctrls().get<RoleCtrl>().getModel(); }
    FruitView& open() {
        auto& view = static_cast<FruitView&>(fixture.viewMgr().show(FRUIT_VIEW));
        roundTrip();
        return view;
    }
    // Takes the first HTMLLabel among the panel's children. Without one it returns an empty
    // string, which fails the comparison in the test instead of crashing it.
    std::string times(FruitView& view) {
        for (const auto& child : part(view, "pnlTimes").children())
            if (auto* label = dynamic_cast<HTMLLabel*>(child.get())) return label->getString();
        return {};
    }
    bool buttonsTakeTouches(FruitView& view) {
        return part<Button>(view, "btnStart").touchEnabled() && part<Button>(view, "btnAuto").touchEnabled();
    }
    // The fruits that count: the first argument goes through the three reels while the second
    // stays on position 1.
    std::array<int, 3> payLine(FruitView& view) { return {view.fruitAt(1, 1), view.fruitAt(2, 1), view.fruitAt(3, 1)}; }
    std::array<int, 3> drawn() {
        const auto& last = serverRole().fruitLast;
        return {last[0], last[1], last[2]};
    }
    // Counts the requests that reached the server, so a refused roll is counted as well.
    int rollsReceived() { return server.state().faults().received(M_Fruit::roll.id); }
};

TEST_F(FruitViewTest, TheCountReadsZeroUntilTheServerAnswersThenOneRollStopsOnTheServersFruits) {
    auto& view = static_cast<FruitView&>(fixture.viewMgr().show(FRUIT_VIEW));
    // Waiting for its answer the label shows 0, never its placeholder.
    EXPECT_EQ(times(view), fmt::sprintf(_T("FRUIT_LOTTERY_TIMES"), 0));
    roundTrip();
    EXPECT_EQ(times(view), fmt::sprintf(_T("FRUIT_LOTTERY_TIMES"), 2));
    EXPECT_EQ(payLine(view), (std::array<int, 3>{6, 6, 6}));
    Shots().shoot("fruit_view");

    // Read before the tap, so that the held push of gold + 7 can be told from the old value both
    // during the spin and after it.
    const int64_t gold = role().getGold();
    tapOn(part(view, "btnStart"));
    EXPECT_FALSE(buttonsTakeTouches(view));
    roundTrip();
    EXPECT_TRUE(view.rolling());
    EXPECT_EQ(times(view), fmt::sprintf(_T("FRUIT_LOTTERY_TIMES"), 1));
    // A push that comes while the reels turn shows when they stop.
    toRole([gold](GameClient& client) { client.push(M_Role::onGoldUpdate, gold + 7); });
    // 2.05 s into a spin of 2.2 s the push must still be held; the next 0.3 s carry the clock to
    // 2.35 s, past the stop.
    advance(kSpin - 0.15, kFrame);
    EXPECT_TRUE(view.rolling());
    EXPECT_EQ(role().getGold(), gold);
    advance(0.3, kFrame);
    EXPECT_FALSE(view.rolling());
    EXPECT_EQ(role().getGold(), gold + 7);
    EXPECT_EQ(payLine(view), drawn());
    EXPECT_TRUE(buttonsTakeTouches(view));
    // The server draws freely here, so either outcome is possible and the test follows whichever
    // came. On a win the three numbers are equal, so the first one is enough to find the award.
    const FruitRoll roll{.nums = drawn()};
    if (roll.isWin()) {
        ASSERT_NE(opened(AWARD_VIEW), nullptr);
        EXPECT_EQ(opened(AWARD_VIEW)->desc, fmt::format("x{}", _C<FruitConfig>().find(roll.nums[0])->award));
    } else {
        EXPECT_EQ(opened(AWARD_VIEW), nullptr);
    }
    EXPECT_EQ(role().getTreasure(), serverRole().treasure);
}

TEST_F(FruitViewTest, OnlyThreeAlikeShowTheirCardsWhenTheReelsStop) {
    struct Case {
        FruitRoll roll;
        std::optional<int> cards;
    };
    // Two alike are not enough, as 6 6 5 shows, and the number of cards depends on the fruit:
    // three sixes give 50, three ones give 1.
    for (const Case& c : {Case{{{6, 6, 6}}, 50}, Case{{{6, 6, 5}}, std::nullopt}, Case{{{1, 1, 1}}, 1}}) {
        SCOPED_TRACE(fmt::format("{} {} {}", c.roll.nums[0], c.roll.nums[1], c.roll.nums[2]));
        // The controller is dropped before the factory is set, so that the next use builds a
        // scripted one with this case's single answer.
        ctrls().clear<FruitCtrl>();
        ctrls().setFactory<FruitCtrl>([roll = c.roll] {
            auto ctrl = std::make_unique<ScriptedFruitCtrl>();
            ctrl->answers = {roll};
            return ctrl;
        });
        FruitView& view = open();
        tapOn(part(view, "btnStart"));
        // At 2.1 s the reels still turn and the cards must not show yet; 0.2 s later, at 2.3 s,
        // they have stopped.
        advance(kSpin - 0.1, kFrame);
        EXPECT_EQ(opened(AWARD_VIEW), nullptr);
        advance(0.2, kFrame);
        EXPECT_EQ(payLine(view), c.roll.nums);
        if (c.cards) {
            ASSERT_NE(opened(AWARD_VIEW), nullptr);
            EXPECT_EQ(opened(AWARD_VIEW)->desc, fmt::format("x{}", *c.cards));
        } else {
            EXPECT_EQ(opened(AWARD_VIEW), nullptr);
        }
        // Both windows go before the next case, or its check for no award would find the previous
        // case's window.
        fixture.viewMgr().close(AWARD_VIEW);
        fixture.viewMgr().close(FRUIT_VIEW);
        run(0.1);
    }
}

TEST_F(FruitViewTest, AutoRollsOnUntilTheGoldRunsOutThenTheRefusalsTipShowsAndTheButtonsWorkAgain) {
    serverRole().fruitFree = 0;
    // Without free rolls each one costs 3000: 9100 falls to 6100, 3100 and 100, so the fourth
    // cannot be paid.
    serverRole().gold = 3 * 3000 + 100;
    FruitView& view = open();
    tapOn(part(view, "btnAuto"));
    roundTrip();
    EXPECT_TRUE(view.autoMode());
    // Each spin starts half a second after its answer.
    advance(0.45, kFrame);
    EXPECT_EQ(view.fruitAt(1, 1), 6);
    // One cycle is 0.5 + 2.2 = 2.7 s. The clock now stands at 3.15 s, so the second roll has been
    // sent; 5.4 s more make 8.55 s, just past the fourth request at 8.1 s.
    advance(0.5 + kSpin, kFrame);
    EXPECT_EQ(rollsReceived(), 2);
    EXPECT_FALSE(buttonsTakeTouches(view));
    advance(2 * (0.5 + kSpin), kFrame);
    EXPECT_EQ(rollsReceived(), 4);
    roundTrip();
    // The fourth roll is refused: the auto rolls end, and nothing stays held.
    EXPECT_EQ(tips(), std::vector<std::string>{"金币不足"});
    EXPECT_FALSE(view.rolling());
    EXPECT_FALSE(view.autoMode());
    EXPECT_TRUE(buttonsTakeTouches(view));
    EXPECT_EQ(role().getGold(), serverRole().gold);
    EXPECT_EQ(serverRole().gold, 100);
    // A push that shows at once proves that the refusal also ended the hold on role events.
    toRole([](GameClient& client) { client.push(M_Role::onGoldUpdate, int64_t{55}); });
    roundTrip();
    EXPECT_EQ(role().getGold(), 55);
}

TEST_F(FruitViewTest, ARollRefusedForGoldLeavesTheReelsAndLetsTheHeldPushesGo) {
    serverRole().fruitFree = 0;
    serverRole().gold = 10;
    FruitView& view = open();
    tapOn(part(view, "btnStart"));
    roundTrip();
    EXPECT_EQ(tips(), std::vector<std::string>{"金币不足"});
    EXPECT_TRUE(buttonsTakeTouches(view));
    EXPECT_EQ(payLine(view), (std::array<int, 3>{6, 6, 6}));
    toRole([](GameClient& client) { client.push(M_Role::onGoldUpdate, int64_t{66}); });
    roundTrip();
    EXPECT_EQ(role().getGold(), 66);
}

TEST_F(FruitViewTest, ClosingMidSpinOrLosingTheConnectionLeavesNothingHeldAndNothingRunning) {
    enum class Way { close, clearStage, drop };
    // The drop stands last because it cuts the connection, and no later pass needs it.
    for (Way way : {Way::close, Way::clearStage, Way::drop}) {
        SCOPED_TRACE(static_cast<int>(way));
        // Free rolls keep the gold still, so any change of it comes from the pushes below.
        serverRole().fruitFree = 5;
        FruitView& view = open();
        tapOn(part(view, "btnAuto"));
        roundTrip();
        // Half a second of waiting and half a second of turning: well inside the first spin.
        advance(1, kFrame);
        ASSERT_TRUE(view.rolling());
        const int64_t gold = role().getGold();
        toRole([gold](GameClient& client) { client.push(M_Role::onGoldUpdate, gold + 5); });
        roundTrip();
        EXPECT_EQ(role().getGold(), gold);
        const int rolls = rollsReceived();
        if (way == Way::drop) {
            // The held push goes with the lost session; the spin still ends and holds nothing after it.
            server.dropConnections();
            advance(kSpin, kFrame);
            EXPECT_FALSE(view.rolling());
            EXPECT_TRUE(buttonsTakeTouches(view));
            fixture.viewMgr().init();
            run(0.1);
            continue;
        }
        if (way == Way::clearStage)
            fixture.viewMgr().init();
        else
            tapOn(part(view, "btnClose"));
        // Checked with no round trip in between: closing the window must itself release the push
        // that was already waiting.
        EXPECT_EQ(role().getGold(), gold + 5);
        // Nothing of the cut spin runs later: no popup, no further roll.
        advance(6, kFrame);
        EXPECT_EQ(rollsReceived(), rolls);
        EXPECT_FALSE(fixture.viewMgr().isOpen(FRUIT_VIEW));
        toRole([gold](GameClient& client) { client.push(M_Role::onGoldUpdate, gold + 9); });
        roundTrip();
        EXPECT_EQ(role().getGold(), gold + 9);
    }
}

TEST_F(FruitViewTest, ThePayoutListRunsFromTheRarestFruitAndItsToggleFoldsAndOpensIt) {
    FruitView& view = open();
    EXPECT_EQ(part<Text>(view, "txtAward").text(), "50夺宝卡");
    Node& rule = part(view, "pnlRule");
    tapOn(part(view, "btnRule"));
    // The toggle refuses touches while the list moves, so a second tap must wait for the 0.3 s
    // below.
    EXPECT_FALSE(part<Button>(view, "btnRule").touchEnabled());
    advance(0.3, kFrame);
    EXPECT_FLOAT_EQ(rule.scaleX(), 0);
    EXPECT_TRUE(part(view, "imgShow").visible());
    EXPECT_TRUE(part(view, "txtBtnTitle").visible());
    EXPECT_FALSE(part(view, "imgHide").visible());
    tapOn(part(view, "btnRule"));
    advance(0.3, kFrame);
    EXPECT_FLOAT_EQ(rule.scaleX(), 1);
    EXPECT_TRUE(part(view, "imgHide").visible());
    EXPECT_FALSE(part(view, "imgShow").visible());
}

}  // namespace
}  // namespace ondavel::test
