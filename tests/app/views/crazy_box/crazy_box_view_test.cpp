// The crazy box by real taps against the local server: the prize the server places is the one the box shows and the
// popup names, a refused opening shows its tip, the twelfth box brings the next cycle face up once its popup closes,
// and closing the board or losing the connection mid-animation leaves nothing running.
#include "app/views/crazy_box/crazy_box_view.h"

#include <algorithm>
#include <limits>

#include <gtest/gtest.h>

#include "app/app.h"
#include "app/ctrls/activity_ctrl.h"
#include "app/ctrls/crazy_box_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/messages/m_crazy_box.h"
#include "app/messages/m_role.h"
#include "app/models/activity/activity_const.h"
#include "app/views/component/award_view_name.h"
#include "app/views/crazy_box/crazy_box_icon.h"
#include "app/views/crazy_box/crazy_box_reward_view.h"
#include "config/crazy_box_config.h"
#include "config/crazy_recharge.h"
#include "devserver/game_client.h"
#include "devserver/role_record.h"
#include "devserver/server_state.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"
#include "lib/rich_text/html_label.h"
#include "support/app/screen.h"
#include "support/app/server_fixture.h"
#include "support/app/shots.h"
#include "support/touches.h"

namespace ondavel::test {
namespace {

// Recharged yuan that earn every chance of the first cycle, on top of what each role starts with.
constexpr int64_t WHOLE_FIRST_CYCLE = 990;

// Recharges are recorded in yuan and counted at 10 000 each on top of the 100 000 a role starts
// with: 10 yuan make 200 000, and 990 make 10 000 000.
class CrazyBoxViewTest : public ServerTest {
protected:
    // The role's record is awaited first, and the activity is given a window of one day from now,
    // so that it is running when a test opens the board.
    void SetUp() override {
        ServerTest::SetUp();
        standIn(AWARD_VIEW);
        ctrls().get<RoleCtrl>().getRoleInfo(roleId);
        ASSERT_TRUE(pumpUntil([&] { return role().hasRoleInfo(); }));
        role().addEventListener(RoleModel::EVENT_PUSH_RED_POINT, _owner, [this](const RedPointInfo& info) {
            if (info.name == "Crazy") redPoint = info.status;
        });
        const int64_t now = clock.epochMillis() / 1000;
        ctrls().get<ActivityCtrl>().getModel().setActivityTimeInfo(
            {{.activityId = ActivityConst::ActivityIds::CRAZY_BOX,
              .status = true,
              .sTime = now,
              .eTime = now + 86400}});
    }

    CrazyBoxModel& model() { return ctrls().get<CrazyBoxCtrl>().getModel(); }
    RoleModel& role() { return ctrls().get<RoleCtrl>().getModel(); }
    CrazyBoxView& open() {
        // The board is built at once and filled by the server's answer, so a test prepares
        // serverRole() before calling this.
        auto& view = static_cast<CrazyBoxView&>(fixture.viewMgr().show(CRAZY_BOX_VIEW));
        roundTrip();
        return view;
    }
    Widget& cell(CrazyBoxView& view, int pos) { return part<Widget>(view, "pnlItem_" + std::to_string(pos)); }
    std::string name(CrazyBoxView& view, int pos) { return cell(view, pos).child<Text>("txtName")->text(); }
    bool stamped(CrazyBoxView& view, int pos) { return cell(view, pos).child("imgReceived")->visible(); }
    bool glowing(CrazyBoxView& view, int pos) { return cell(view, pos).child("imgLight")->visible(); }
    std::string label(CrazyBoxView& view) { return part<Button>(view, "btnLottery").child<Text>("txtName")->text(); }
    // The recharge line under pnlTimes.
    std::string timesLine(CrazyBoxView& view) {
        for (const auto& child : part(view, "pnlTimes").children())
            if (auto* line = dynamic_cast<HTMLLabel*>(child.get())) return line->getString();
        // An empty line is a valid result, shown when nothing is left to earn. A missing label
        // must therefore fail here and not pass for an empty one.
        ADD_FAILURE() << "no recharge line";
        return {};
    }
    // Taps start and lets the shuffle end.
    void shuffle(CrazyBoxView& view) {
        // Boxes take touches only once they are back in place, so a test that starts from a fresh
        // board calls this before tapping a cell.
        tapOn(part(view, "btnLottery"));
        run(CrazyBoxView::SCATTER_AFTER + CrazyBoxView::GATHER_TIME + 0.1);
    }
    // The first eleven boxes of the first cycle hold every prize but the cannon, and a chance is left.
    void lastBoxLeft() {
        // The index is one below the box's position, the value is the prize's id and 0 is a closed
        // box. Only box 12 is closed, so the next opening must give the remaining prize.
        RoleRecord& record = serverRole();
        record.chargeNum = WHOLE_FIRST_CYCLE;
        record.crazyBoxes = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0};
    }
    // Closes the stand-in award popup as its player would.
    void closeAward() {
        const AwardViewParams* award = opened(AWARD_VIEW);
        ASSERT_NE(award, nullptr);
        // Copied before the close, since award points at what was kept for the open popup. The
        // callback then runs after the popup is gone, and an empty one is skipped.
        const auto callback = award->callback;
        fixture.viewMgr().close(AWARD_VIEW);
        if (callback) callback();
    }

    // Empty until the first push for the crazy box, so a comparison with false fails if no push
    // came at all.
    std::optional<bool> redPoint;
    // Comes after redPoint so that it is destroyed first, and the listener ends before the value
    // it writes to.
    Lifetime _owner;
};

TEST_F(CrazyBoxViewTest, AFreshCycleLiesFaceUpUntilStartShufflesTheBoxesThroughTheMiddle) {
    CrazyBoxView& view = open();
    const auto& prizes = model().getConf();
    ASSERT_EQ(prizes.size(), 12U);
    for (int pos = 1; pos <= 12; ++pos) {
        EXPECT_EQ(name(view, pos), prizes[static_cast<size_t>(pos - 1)].content) << pos;
        // Face up is only a preview: the prizes can be read, but no box can be tapped until start
        // has shuffled them.
        EXPECT_FALSE(cell(view, pos).touchEnabled()) << pos;
        EXPECT_FALSE(stamped(view, pos)) << pos;
    }
    EXPECT_EQ(label(view), "开始");
    EXPECT_EQ(part<Text>(view, "txtNum").text(), "2 X");
    EXPECT_EQ(redPoint, true);
    // 100 000 counted: the third chance comes at 200 000.
    EXPECT_EQ(model().getInfo()->needRecharge, 100'000);
    EXPECT_NE(timesLine(view).find("100000"), std::string::npos);
    EXPECT_FALSE(part<Text>(view, "txtTime").text().empty());
    Shots().shoot("crazy_box_face_up");

    Node& box = *cell(view, 1).child("imgBox");
    // Kept to check two things: that the box really leaves its place, and that it returns to
    // exactly the same spot.
    const Vec2 home = box.position();
    tapOn(part(view, "btnLottery"));
    // Blocked at once, so a second tap can't start another shuffle on top of the running one.
    EXPECT_FALSE(part<Widget>(view, "btnLottery").touchEnabled());
    EXPECT_FALSE(cell(view, 1).child("imgIcon")->visible());
    // Just past the gathering, the boxes are away from their places and still closed to touches.
    run(CrazyBoxView::GATHER_TIME + 0.05);
    EXPECT_NE(box.position(), home);
    EXPECT_FALSE(cell(view, 1).touchEnabled());
    // The two runs add up to the whole shuffle, after which the boxes and the button take touches
    // again.
    run(CrazyBoxView::SCATTER_AFTER);
    EXPECT_EQ(box.position(), home);
    for (int pos = 1; pos <= 12; ++pos) EXPECT_TRUE(cell(view, pos).touchEnabled()) << pos;
    EXPECT_TRUE(part<Widget>(view, "btnLottery").touchEnabled());
    // The same button has two roles: it starts a fresh board, and once started it leads to the
    // recharge.
    EXPECT_EQ(label(view), "去充值");
    EXPECT_TRUE(view.started());
}

TEST_F(CrazyBoxViewTest, AnOpenedBoxShowsThePrizeTheServerPlacedAndPaysIt) {
    CrazyBoxView& view = open();
    shuffle(view);
    // Read before the opening, so that the payment can be checked as a difference.
    const int64_t gold = serverRole().gold;
    tapOn(cell(view, 5));
    // Touch goes off with the tap itself, before any answer, so a fast second tap can't ask for
    // the same box twice.
    EXPECT_FALSE(cell(view, 5).touchEnabled());
    roundTrip();
    // The server chooses the prize, so the test reads the choice from its record, index 4 for box
    // 5, and expects the board to show that one.
    const int placed = serverRole().crazyBoxes[4];
    const CrazyBoxConfig* prize = _C<CrazyBoxConfig>().find(placed);
    ASSERT_NE(prize, nullptr);
    EXPECT_EQ(name(view, 5), prize->content);
    EXPECT_TRUE(cell(view, 5).child("imgIcon")->visible());
    EXPECT_TRUE(stamped(view, 5));
    EXPECT_TRUE(glowing(view, 5));
    EXPECT_EQ(part<Text>(view, "txtNum").text(), "1 X");
    const AwardViewParams* award = opened(AWARD_VIEW);
    ASSERT_NE(award, nullptr);
    EXPECT_EQ(award->icon, prize->icon);
    EXPECT_EQ(award->desc, prize->content);
    EXPECT_EQ(serverRole().gold, gold + prize->award.amount);
    // The client's gold must match the server's record without the test asking for the role again.
    EXPECT_EQ(role().getGold(), serverRole().gold);
    EXPECT_EQ(redPoint, true);
    Shots().shoot("crazy_box_opened");
    // The glow is temporary and ends by itself, while the stamp marks the box for the rest of the
    // cycle.
    run(CrazyBoxView::GLOW_TIME + 0.1);
    EXPECT_FALSE(glowing(view, 5));
    EXPECT_TRUE(stamped(view, 5));

    // The second chance is the last: the red point goes out.
    closeAward();
    tapOn(cell(view, 9));
    roundTrip();
    EXPECT_EQ(redPoint, false);
    // Closed boxes stay touchable with no chance left. Refusing is the server's part.
    EXPECT_TRUE(cell(view, 1).touchEnabled());
}

TEST_F(CrazyBoxViewTest, AnOpeningWithoutChancesShowsTheServersTipAndLeavesTheOtherBoxesUsable) {
    // Boxes 1 and 12 are open, with prizes 3 and 5. They have used up the two chances a role
    // starts with.
    serverRole().crazyBoxes = {3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5};
    CrazyBoxView& view = open();
    EXPECT_EQ(part<Text>(view, "txtNum").text(), "0 X");
    EXPECT_EQ(redPoint, false);
    // Two boxes open: the board is started, the rest closed and touchable though no chance is left.
    EXPECT_TRUE(stamped(view, 1));
    EXPECT_EQ(name(view, 12), _C<CrazyBoxConfig>().find(5)->content);
    tapOn(cell(view, 4));
    roundTrip();
    EXPECT_EQ(tips(1), (std::vector<std::string>{"开箱次数不足, 充值即可获得"}));
    // The tap switched the box's touch off and the refusal does not switch it on again. The other
    // boxes are not affected.
    EXPECT_FALSE(cell(view, 4).touchEnabled());
    EXPECT_FALSE(cell(view, 4).child("imgIcon")->visible());
    EXPECT_TRUE(cell(view, 6).touchEnabled());
    EXPECT_EQ(opened(AWARD_VIEW), nullptr);
    // The next answer makes the refused box touchable again.
    ctrls().get<CrazyBoxCtrl>().getInfo();
    roundTrip();
    EXPECT_TRUE(cell(view, 4).touchEnabled());
}

TEST_F(CrazyBoxViewTest, TheTwelfthBoxAddsItsCannonAndOnlyAfterItsPopupBringsTheNextCycleFaceUp) {
    lastBoxLeft();
    CrazyBoxView& view = open();
    // Every chance of this cycle is already earned, so there is no next target and the line stays
    // empty.
    EXPECT_EQ(model().getInfo()->needRecharge, 0);
    EXPECT_EQ(timesLine(view), "");
    tapOn(cell(view, 12));
    roundTrip();
    EXPECT_EQ(name(view, 12), "Energi");
    // The gun's id is 12 while its picture is gun_14, so the two have to be checked apart.
    EXPECT_NE(std::ranges::find(role().getGuns(), 12), role().getGuns().end());
    EXPECT_EQ(opened(AWARD_VIEW)->icon, "gun_14");
    // The server moves to the next cycle with the twelfth opening. The client's model deliberately
    // lags behind it until the popup closes.
    EXPECT_EQ(serverRole().crazyCycle, 2);
    // Until the popup closes the board keeps the finished cycle.
    roundTrip();
    EXPECT_EQ(model().getInfo()->cycle, 1);
    EXPECT_TRUE(stamped(view, 12));

    // The popup's callback makes the board fetch its info again, and the round trip after it
    // brings the new cycle.
    closeAward();
    roundTrip();
    EXPECT_EQ(model().getInfo()->cycle, 2);
    EXPECT_EQ(label(view), "开始");
    for (int pos = 1; pos <= 12; ++pos) {
        EXPECT_FALSE(stamped(view, pos)) << pos;
        EXPECT_FALSE(cell(view, pos).touchEnabled()) << pos;
    }
    // Both cycles end with the cannon, so the first box's name is what tells them apart: 8000
    // here, 4000 in the first cycle.
    EXPECT_EQ(name(view, 1), "8000");
    EXPECT_EQ(name(view, 12), "Energi");
    // 10 000 000 counted reaches none of the second cycle's targets.
    EXPECT_EQ(part<Text>(view, "txtNum").text(), "0 X");
    // The first target of this cycle is therefore 10 080 000.
    EXPECT_EQ(model().getInfo()->needRecharge, 80'000);
}

TEST_F(CrazyBoxViewTest, ARechargeWhileStartedWithNoBoxOpenTurnsTheBoardFaceUpAgain) {
    CrazyBoxView& view = open();
    shuffle(view);
    ASSERT_TRUE(view.started());
    // The record is changed along with the push, so that whatever the board asks for afterwards
    // agrees with the pushed amount.
    serverRole().chargeNum = 10;
    toRole([](GameClient& client) { client.push(M_Role::onChargeNumUpdate, int64_t{10}); });
    roundTrip();
    roundTrip();
    // With no box open there is nothing to lose, so the board goes back to its preview and has to
    // be started again before a box can be tapped.
    EXPECT_FALSE(view.started());
    EXPECT_EQ(label(view), "开始");
    EXPECT_TRUE(cell(view, 3).child("imgIcon")->visible());
    EXPECT_FALSE(cell(view, 3).touchEnabled());
    // 200 000 counted: three chances.
    EXPECT_EQ(part<Text>(view, "txtNum").text(), "3 X");
}

TEST_F(CrazyBoxViewTest, EachAnswerReplacesTheLastWhole) {
    // These infos go straight into the model, so combinations the server would not send can be
    // tried. The three boxes of this first one must leave no trace in the second.
    model().setInfo({.cycle = 1, .positionIds = {1, 2, 3}, .boxInfos = {4, 5, 6}, .leftTimes = 2});
    model().setInfo({.cycle = 2, .positionIds = {7}, .boxInfos = {20}, .leftTimes = 0, .chargeNum = 10'200'000});
    EXPECT_EQ(model().getOpenBox(), (std::map<int, int>{{7, 20}}));
    // Prize ids run on across the cycles: the first has 1 to 12, so the second starts at 13.
    EXPECT_EQ(model().getConf().front().id, 13);
    // One opened and none left: the second chance of cycle 2 is at 10 200 000.
    EXPECT_EQ(model().getInfo()->needRecharge, 0);
    EXPECT_EQ(redPoint, false);
    // Unpaired ids count for nothing; a missing threshold row leaves nothing to earn.
    model().setInfo({.cycle = 7, .positionIds = {1, 2}, .boxInfos = {1}, .leftTimes = 1});
    // Position 2 has no prize id beside it. Pairing stops at the shorter list and keeps only box
    // 1.
    EXPECT_EQ(model().getOpenBox(), (std::map<int, int>{{1, 1}}));
    // Cycle 7 has no prizes configured, which gives an empty list and no failure. The red point
    // still follows the one chance left.
    EXPECT_TRUE(model().getConf().empty());
    EXPECT_EQ(model().getInfo()->needRecharge, 0);
    EXPECT_EQ(redPoint, true);
    // Counts out of every range name no threshold.
    for (const CrazyBoxInfo& info : {CrazyBoxInfo{.cycle = std::numeric_limits<int>::min()},
                                     CrazyBoxInfo{.cycle = std::numeric_limits<int>::max()},
                                     CrazyBoxInfo{.leftTimes = std::numeric_limits<int>::min()},
                                     CrazyBoxInfo{.leftTimes = std::numeric_limits<int>::max()}}) {
        // Going one past the largest int would overflow, so such values must be rejected before
        // they are used to look up a threshold.
        model().setInfo(info);
        EXPECT_EQ(model().getInfo()->needRecharge, 0) << info.cycle << " " << info.leftTimes;
    }
    // Subtracting the lowest 64-bit value from a target would overflow. A negative amount has to
    // count as nothing recharged, which leaves the whole first target to earn.
    model().setInfo({.cycle = 1, .chargeNum = std::numeric_limits<int64_t>::min()});
    EXPECT_EQ(model().getInfo()->needRecharge, _C<CrazyRecharge>().find(1)->amount);
}

TEST_F(CrazyBoxViewTest, PrizeIconsKeepTheirProportions) {
    struct Case {
        Size natural;
        float scale;
    };
    // The limit depends on the shape: 220 wide comes down to 110, and 180 tall to 90. A square
    // ends at 90, so the 45 one is enlarged to twice its size.
    for (const Case& c : {Case{{220, 90}, 0.5F}, Case{{90, 180}, 0.5F}, Case{{90, 90}, 1.0F}, Case{{45, 45}, 2.0F}}) {
        ImageView icon;
        icon.setSize(c.natural);
        fitCrazyIcon(icon, CrazyBoxView::WIDE_ICON, CrazyBoxView::TALL_ICON);
        EXPECT_FLOAT_EQ(icon.scale(), c.scale) << c.natural.width << "x" << c.natural.height;
    }
}

TEST_F(CrazyBoxViewTest, ThePrizeListShowsTheCyclesPrizesInBoardOrder) {
    // Opened before the board has asked for anything, so the model holds no cycle yet. The items
    // must simply stay without icons.
    auto& empty = static_cast<CrazyBoxRewardView&>(fixture.viewMgr().show(CRAZY_BOX_REWARD));
    EXPECT_FALSE(part(empty, "pnlItem_1").child("imgIcon")->visible());
    fixture.viewMgr().close(CRAZY_BOX_REWARD);
    // Lets the close finish before the button below opens the same view again.
    run(0.1);

    CrazyBoxView& view = open();
    tapOn(part(view, "btnArward"));
    auto* list = dynamic_cast<CrazyBoxRewardView*>(fixture.viewMgr().getViewByName(CRAZY_BOX_REWARD));
    // The cast gives null when the view is not open or is of another type, so this has to stop the
    // test before list is used.
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(part<Text>(*list, "txtTitle").text(), "奖励预览");
    EXPECT_EQ(part(*list, "pnlItem_1").child<Text>("txtName")->text(), "4000");
    EXPECT_EQ(part(*list, "pnlItem_12").child<Text>("txtName")->text(), "Energi");
    Shots().shoot("crazy_box_reward");
}

TEST_F(CrazyBoxViewTest, ClosingOrLosingTheConnectionMidAnimationLeavesNothingBehind) {
    // Counted before any board exists. The same number at the end of the second block shows that
    // the closed boards left no timer running.
    const size_t timers = fixture.engine().scheduler().size();
    {
        CrazyBoxView& view = open();
        tapOn(part(view, "btnLottery"));
        // Half the gathering time, so the board closes while its boxes are still moving.
        run(CrazyBoxView::GATHER_TIME / 2);
        fixture.viewMgr().close(CRAZY_BOX_VIEW);
        // Gives a callback left over from the shuffle the time to fire. It would then act on a
        // destroyed board.
        run(1);
    }
    {
        CrazyBoxView& view = open();
        shuffle(view);
        tapOn(cell(view, 2));
        roundTrip();
        // Makes sure that the glow is really running, since otherwise the close below would prove
        // nothing about it.
        ASSERT_TRUE(glowing(view, 2));
        fixture.viewMgr().close(CRAZY_BOX_VIEW);
        run(CrazyBoxView::GLOW_TIME + 0.5);
        // The popup outlives the board: closing it asks nothing while the cycle goes on.
        const int asked = server.state().faults().received(M_CrazyBox::getInfo.id);
        closeAward();
        roundTrip();
        // The callback runs although its board is gone. Only the twelfth box calls for fresh info,
        // so the number of requests received must not change.
        EXPECT_EQ(server.state().faults().received(M_CrazyBox::getInfo.id), asked);
        EXPECT_EQ(fixture.engine().scheduler().size(), timers);
    }
    {
        // A box is open already: the board starts with the rest closed.
        CrazyBoxView& view = open();
        // Box 2 was opened in the block above and the server remembers it, so no shuffle is needed
        // here.
        ASSERT_TRUE(view.started());
        tapOn(cell(view, 3));
        // Dropped right after the tap, before its answer could be handled, so the opening stays
        // unanswered.
        server.dropConnections();
        // Losing the connection may remove the session altogether, so its existence is checked
        // before it is asked whether it is connected.
        pumpUntil([&] { return !app().hasSession() || !session().isConnected(); });
        run(1);
        fixture.viewMgr().close(CRAZY_BOX_VIEW);
        // Runs past the length of a glow after the close, so anything still scheduled for the
        // board would show itself here.
        run(CrazyBoxView::GLOW_TIME);
    }
}

}  // namespace
}  // namespace ondavel::test
