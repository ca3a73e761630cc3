// The coupons by real taps against the local server: the face the server draws is the one the card shows, sets of
// faces earn their prizes, and a claim pays by the server's pushes.
#include "app/views/activity/coupon_view.h"

#include <gtest/gtest.h>

#include "app/ctrls/activity_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/models/activity/activity_const.h"
#include "app/views/activity/coupon_prize_view.h"
#include "app/views/component/award_view_name.h"
#include "devserver/role_record.h"
#include "engine/ui/image_view.h"
#include "engine/ui/list_view.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "lib/rich_text/html_label.h"
#include "support/app/screen.h"
#include "support/app/server_fixture.h"
#include "support/app/shots.h"
#include "support/touches.h"

namespace ondavel::test {
namespace {

class CouponViewTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        standIn(AWARD_VIEW);
        ctrls().get<RoleCtrl>().getRoleInfo(roleId);
        ASSERT_TRUE(pumpUntil([&] { return role().hasRoleInfo(); }));
        role().addEventListener(RoleModel::EVENT_PUSH_RED_POINT, _owner, [this](const RedPointInfo& info) {
            if (info.name == "Coupon") redPoint = info.status;
        });
        // The clock gives milliseconds and the activity times are in seconds. The window runs from
        // a day ago to six days ahead, so the activity is open during the test.
        const int64_t now = clock.epochMillis() / 1000;
        model().setActivityTimeInfo({{.activityId = ActivityConst::ActivityIds::COUPON,
                                      .status = true,
                                      .sTime = now - 86400,
                                      .eTime = now + 6 * 86400}});
    }

    ActivityModel& model() { return ctrls().get<ActivityCtrl>().getModel(); }
    RoleModel& role() { return ctrls().get<RoleCtrl>().getModel(); }
    CouponView& open() {
        auto& view = static_cast<CouponView&>(fixture.viewMgr().show(COUPON_VIEW));
        // The view is on screen at once but filled by the server's answer, which this waits for.
        // Changes to serverRole() that a test wants to see must be made before.
        roundTrip();
        return view;
    }
    Widget& card(CouponView& view, int pos) { return part<Widget>(view, "pnlCard_" + std::to_string(pos)); }
    // The prize items in row order.
    Node& prize(CouponView& view, int id) { return part(view, "pnlAwardItem_" + std::to_string(id)); }
    // What a prize item shows: 0 nothing, 1 its light and red point, 2 its claimed stamp.
    int shown(CouponView& view, int id) {
        Node& item = prize(view, id);
        const bool light = item.child("imgLight")->visible();
        // The light and the red point have to go together, so each call checks that too. The stamp
        // is tested first and wins over the light.
        EXPECT_EQ(light, item.child("imgRedPoint")->visible());
        if (item.child("imgMask")->visible()) return 2;
        return light ? 1 : 0;
    }
    // Faces 2 to 4 full and two cards of face 1, the prizes of those sets claimed but row 5 and row 12: the next
    // opening can only show face 1.
    void nearlyFullBoard() {
        // Indexes are one below the card and row numbers: couponFaces[0] is card 1, still closed
        // as 0, and couponStates[4] is row 5. States are 0 not earned, 1 claimable and 2 claimed.
        RoleRecord& role = serverRole();
        role.couponFaces = {0, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4};
        role.couponStates = {2, 2, 2, 2, 1, 2, 2, 2, 0, 2, 2, 1};
        role.couponLeft = 1;
    }

    // Empty until the first push for the coupons, so comparing it with false also proves that a
    // push came.
    std::optional<bool> redPoint;
    // Declared after redPoint and so destroyed before it, which ends the listener while the value
    // it writes to still exists.
    Lifetime _owner;
};

TEST_F(CouponViewTest, OpeningACardShowsTheServersFaceAndTheSetItCompletesBecomesClaimable) {
    nearlyFullBoard();
    CouponView& view = open();
    EXPECT_EQ(part<Text>(view, "txtNum").text(), "1");
    EXPECT_FALSE(card(view, 2).touchEnabled());
    EXPECT_TRUE(card(view, 1).touchEnabled());
    EXPECT_EQ(shown(view, 5), 1);
    EXPECT_EQ(shown(view, 1), 2);
    EXPECT_EQ(shown(view, 9), 0);

    // Only face 1 can come up here, so the outcome is known although the server draws it.
    tapOn(card(view, 1));
    roundTrip();
    EXPECT_EQ(serverRole().couponFaces[0], 1);
    EXPECT_EQ(part<Text>(view, "txtNum").text(), "0");
    EXPECT_FALSE(card(view, 1).child("imgMask")->visible());
    EXPECT_TRUE(card(view, 1).child("imgIcon")->visible());
    // The third card of face 1 earns row 9; rows 1 and 5 keep their states.
    EXPECT_EQ(shown(view, 9), 1);
    EXPECT_EQ(shown(view, 5), 1);
    EXPECT_EQ(shown(view, 1), 2);
    // The twelfth card is open now, so none is left to touch.
    for (int pos = 1; pos <= CouponView::CARDS; ++pos) EXPECT_FALSE(card(view, pos).touchEnabled()) << pos;
    // No opening is left, but rows 5, 9 and 12 can still be claimed, and that alone keeps the red
    // point on.
    EXPECT_EQ(redPoint, true);
    Shots().shoot("coupon_view");
}

TEST_F(CouponViewTest, ClaimingTheCannonPrizeAddsCannon8AndShowsItsOwnPictureAndCaption) {
    nearlyFullBoard();
    // Row 5 counts as claimed and no opening is left, so row 12 is the only reason for the red
    // point. Claiming it must put the point out.
    serverRole().couponStates[4] = 2;
    serverRole().couponLeft = 0;
    CouponView& view = open();
    EXPECT_EQ(redPoint, true);
    tapOn(prize(view, 12));
    roundTrip();
    // The gun's id and its picture's number differ: id 8 is added and the popup shows gun_10.
    EXPECT_NE(std::ranges::find(role().getGuns(), 8), role().getGuns().end());
    const AwardViewParams* award = opened(AWARD_VIEW);
    ASSERT_NE(award, nullptr);
    EXPECT_EQ(award->icon, "gun_10");
    EXPECT_EQ(award->desc, "Crit");
    EXPECT_EQ(shown(view, 12), 2);
    EXPECT_EQ(redPoint, false);
    EXPECT_EQ(serverRole().couponPrizes.size(), 1U);
}

TEST_F(CouponViewTest, EachRechargeTargetReachedEarnsAnOpening) {
    // Set before open(), because the number of openings and the amount still needed both come from
    // the server's answer.
    serverRole().chargeNum = 160'000;
    CouponView& view = open();
    EXPECT_EQ(part<Text>(view, "txtNum").text(), "5");
    EXPECT_EQ(model().getCouponInfo()->needCharge, 140'000);
}

TEST_F(CouponViewTest, RefusedOpeningsAndClaimsShowTheirTipsAndChangeNothing) {
    serverRole().couponLeft = 0;
    CouponView& view = open();
    tapOn(card(view, 4));
    roundTrip();
    tapOn(prize(view, 3));
    roundTrip();
    // Both refusals are listed in the order of the taps: first the opening, then the claim.
    EXPECT_EQ(tips(1), (std::vector<std::string>{"刮卡次数不足, 充值即可获得", "还不能领取这份奖励"}));
    // A refused opening leaves the card closed and touchable, so the player can try again after a
    // recharge.
    EXPECT_TRUE(card(view, 4).touchEnabled());
    EXPECT_TRUE(card(view, 4).child("imgMask")->visible());
    EXPECT_EQ(shown(view, 3), 0);
    EXPECT_EQ(opened(AWARD_VIEW), nullptr);
}

TEST_F(CouponViewTest, CardsTheBoardDoesNotKnowLeaveItUsable) {
    CouponView& view = open();
    // Set straight into the model, past the server: card 1 has an unknown face 9, positions 13 and
    // 0 are off the board, and prize row 40 does not exist.
    model().setCouponInfo({.cards = {{1, 9}, {13, 2}, {0, 1}}, .awardStates = {{40, 1}}, .leftTimes = 3});
    // Card 1 counts as opened, so it takes no touch, but its face has no picture: the mask stays
    // and the icon stays hidden.
    EXPECT_FALSE(card(view, 1).touchEnabled());
    EXPECT_TRUE(card(view, 1).child("imgMask")->visible());
    EXPECT_FALSE(card(view, 1).child("imgIcon")->visible());
    // The bad entries must not stop the other cards. This tap goes to the real server, which draws
    // a face from its own record.
    tapOn(card(view, 2));
    roundTrip();
    EXPECT_NE(serverRole().couponFaces[1], 0);
    EXPECT_TRUE(card(view, 2).child("imgIcon")->visible());
}

TEST_F(CouponViewTest, BeforeTheRecordTheCountIsZeroAndATouchOutsideCloses) {
    // Shown without open(), so the checks run before the server has answered.
    auto& view = static_cast<CouponView&>(fixture.viewMgr().show(COUPON_VIEW));
    EXPECT_EQ(part<Text>(view, "txtNum").text(), "0");
    for (const auto& child : part(view, "pnlRight").children())
        if (auto* label = dynamic_cast<HTMLLabel*>(child.get())) {
            // A percent sign left in a label would mean a format placeholder that was never filled
            // in.
            EXPECT_EQ(label->getString().find('%'), std::string::npos);
        }
    roundTrip();
    tap({20, 20});
    EXPECT_FALSE(fixture.viewMgr().isOpen(COUPON_VIEW));
}

TEST_F(CouponViewTest, TheOwnPrizesListTheServersRecords) {
    nearlyFullBoard();
    serverRole().couponLeft = 0;
    CouponView& view = open();
    // The claimed states set by nearlyFullBoard() bring no prize records with them, so the single
    // entry in the list comes from this claim.
    tapOn(prize(view, 5));
    roundTrip();
    auto& records = static_cast<CouponPrizeView&>(fixture.viewMgr().show(COUPON_PRIZE));
    roundTrip();
    EXPECT_EQ(records.list().itemCount(), 1U);
}

}  // namespace
}  // namespace ondavel::test
