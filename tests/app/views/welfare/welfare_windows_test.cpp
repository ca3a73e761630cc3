// The first-recharge offer, the returning-player gift and the share window by real taps against the local server.
#include <gtest/gtest.h>

#include "app/ctrls/role_ctrl.h"
#include "app/errors/activity_error.h"
#include "app/errors/errmsg.h"
#include "app/messages/m_activity.h"
#include "app/platform/stand_in_host.h"
#include "app/views/activity/first_recharge_view.h"
#include "app/views/back_gift/back_gift_view.h"
#include "app/views/component/award_view_name.h"
#include "app/views/component/awards_view_name.h"
#include "app/views/share/share_view.h"
#include "app/views/shop/shop_view_name.h"
#include "config/return_award_config.h"
#include "devserver/server_state.h"
#include "engine/core/platform.h"
#include "engine/engine.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"
#include "support/app/screen.h"
#include "support/app/server_fixture.h"
#include "support/app/shots.h"
#include "support/touches.h"

namespace ondavel::test {
namespace {

// Beside every window's frame, on the dimmed screen.
constexpr Vec2 OUTSIDE{20, 20};
// Two timed cannons (10 and 8) and gold.
constexpr int RICHEST_GIFT = 11;

class WelfareWindowsTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        standIn(AWARD_VIEW);
        standIn(AWARDS_VIEW);
        standIn(SHOP_VIEW);
        ctrls().get<RoleCtrl>().getRoleInfo(roleId);
        // The role info arrives as an answer from the server, so SetUp pumps until it is there.
        // Without it the gold comparisons would start from an unloaded role.
        ASSERT_TRUE(pumpUntil([&] { return role().hasRoleInfo(); }));
    }
    RoleModel& role() { return ctrls().get<RoleCtrl>().getModel(); }
    bool isOpen(std::string_view name) { return fixture.viewMgr().isOpen(name); }
    // Counts the share reports that reached the server, which tells a tap that reported nothing
    // from one that was refused.
    int shares() { return server.state().faults().received(M_Activity::shareSuccess.id); }
    ViewBase& openGift(int row) {
        // The row must exist in the table, since the result is dereferenced at once.
        const ReturnAwardConfig* gift = _C<ReturnAwardConfig>().find(row);
        auto& view = fixture.viewMgr().show(BACK_GIFT, {.config = *gift});
        run(0.1);
        return view;
    }
    // Lists the visible children in child order, which the tests take as the order of the gift's
    // awards. Hidden children are skipped, so they don't count towards the number of awards.
    std::vector<Node*> giftItems(ViewBase& view) {
        std::vector<Node*> items;
        for (const auto& child : part(view, "pnlAwards").children())
            if (child->visible()) items.push_back(child.get());
        return items;
    }
    // True when the item's picture is visible and its texture is the one cached under the icon's
    // path: "gun_12" is looked up as "icon/gun_12.png". A failed cast to ImageView throws and
    // fails the test.
    bool showsPicture(Node& item, const std::string& icon) {
        auto& image = dynamic_cast<ImageView&>(*ViewBase::seekChild(&item, "imgIcon"));
        const auto& frame = image.picture().frame();
        return image.visible() && frame && frame->texture == engine().textures().find("icon/" + icon + ".png");
    }
    std::string nameOf(Node& item) { return dynamic_cast<Text&>(*ViewBase::seekChild(&item, "txtName")).text(); }

    Shots shots;
};

TEST_F(WelfareWindowsTest, TheFirstRechargeOfferShowsItsThreeAwardsAndBothButtonsOnlyClose) {
    // Each button gets a freshly opened window, because the tap at the end of the pass closes it.
    for (const char* button : {"btnClose", "btnRecharge"}) {
        auto& view = fixture.viewMgr().show(FIRST_RECHARGE_VIEW);
        run(0.1);
        const auto caption = [&](const char* panel) {
            return dynamic_cast<Text&>(*ViewBase::seekChild(&part(view, panel), "txtAward")).text();
        };
        EXPECT_EQ(caption("pnlAward1"), "金币x30000");
        EXPECT_EQ(caption("pnlAward2"), "夺宝卡x1");
        EXPECT_EQ(caption("pnlAward3"), "极光魅影(1天)");
        // The std::string makes this compare the characters; two const char pointers would compare
        // addresses.
        if (button == std::string("btnRecharge")) shots.shoot("first_recharge");
        tapOn(part(view, button));
        EXPECT_FALSE(isOpen(FIRST_RECHARGE_VIEW.name)) << button;
        EXPECT_EQ(opened(SHOP_VIEW), nullptr) << button;
    }
}

TEST_F(WelfareWindowsTest, TheReturningGiftShowsItsCannonsByTheirShopPicturesAndClosesOnlyOnAClaim) {
    // The server must hold the same gift row as the window shows, or it would refuse the claim.
    serverRole().returnStatus = RICHEST_GIFT;
    // Taken before the claim, because the server adds to its own number when it grants the gift.
    const int64_t gold = serverRole().gold;
    ViewBase& view = openGift(RICHEST_GIFT);
    const auto items = giftItems(view);
    ASSERT_EQ(items.size(), 3U);
    EXPECT_FLOAT_EQ(items[1]->position().x - items[0]->position().x, BackGiftView::ITEM_SPACE);
    EXPECT_FLOAT_EQ(items[2]->position().x - items[1]->position().x, BackGiftView::ITEM_SPACE);
    // Cannons 10 and 8 have no picture of their own: their shop rows give gun_12 and gun_10.
    EXPECT_TRUE(showsPicture(*items[0], "gun_12"));
    EXPECT_TRUE(showsPicture(*items[1], "gun_10"));
    EXPECT_TRUE(showsPicture(*items[2], "gold_big"));
    EXPECT_EQ(nameOf(*items[0]), "大力神(7天)");
    EXPECT_EQ(nameOf(*items[2]), "120000金币");
    shots.shoot("back_gift");

    // Nothing of the window closes it.
    tap(OUTSIDE);
    EXPECT_TRUE(isOpen(BACK_GIFT.name));

    tapOn(part(view, "btnGet"));
    roundTrip();
    EXPECT_FALSE(isOpen(BACK_GIFT.name));
    // The gift's 120000 gold is added once on the client, and the next check ties the result to
    // the server's number.
    EXPECT_EQ(role().getGold(), gold + 120000);
    EXPECT_EQ(role().getGold(), serverRole().gold);
    const AwardsViewParams* awards = opened(AWARDS_VIEW);
    ASSERT_NE(awards, nullptr);
    ASSERT_EQ(awards->awards.size(), 3U);
    EXPECT_EQ(awards->awards[0].icon, "gun_12");
}

TEST_F(WelfareWindowsTest, AGiftOfPrizesTheTablesDoNotKnowShowsTheRestAndStillClaims) {
    serverRole().returnStatus = RICHEST_GIFT;
    // A copy of the row, so the unknown ids below stay out of the shared table. The server still
    // grants the gift by its own row.
    ReturnAwardConfig gift = *_C<ReturnAwardConfig>().find(RICHEST_GIFT);
    ASSERT_EQ(gift.award.size(), 3U);
    // An unknown cannon and an unknown item stand on either side of a known one, so a failure on
    // the first would show in the others.
    gift.award[0].gunId = 99;
    gift.award[2].goodsId = 9999;
    auto& view = fixture.viewMgr().show(BACK_GIFT, {.config = gift});
    run(0.1);
    const auto items = giftItems(view);
    ASSERT_EQ(items.size(), 3U);
    EXPECT_FALSE(ViewBase::seekChild(items[0], "imgIcon")->visible());
    EXPECT_TRUE(showsPicture(*items[1], "gun_10"));
    EXPECT_FALSE(ViewBase::seekChild(items[2], "imgIcon")->visible());
    // With no item row there is no name to add: "120000金币" shrinks to the bare amount.
    EXPECT_EQ(nameOf(*items[2]), "120000");
    tapOn(part(view, "btnGet"));
    roundTrip();
    EXPECT_FALSE(isOpen(BACK_GIFT.name));
    EXPECT_EQ(role().getGold(), serverRole().gold);
}

TEST_F(WelfareWindowsTest, ARefusedClaimShowsItsTipAndLeavesTheGiftOpen) {
    // This test leaves the server role's returnStatus as it was, so the claim for row 1 is
    // refused.
    ViewBase& view = openGift(1);
    EXPECT_EQ(giftItems(view).size(), 2U);
    tapOn(part(view, "btnGet"));
    roundTrip();
    EXPECT_EQ(tips(), std::vector<std::string>{errmsg(SystemError::illegalOperation)});
    EXPECT_TRUE(isOpen(BACK_GIFT.name));
    EXPECT_EQ(opened(AWARDS_VIEW), nullptr);
}

TEST_F(WelfareWindowsTest, OnADesktopOnlyTheSecondTargetReportsAndTheDaysSecondShareIsRefused) {
    const int64_t gold = serverRole().gold;
    auto& view = fixture.viewMgr().show(SHARE_VIEW);
    run(0.1);
    shots.shoot("share");
    tapOn(part(view, "btnShare1"));
    roundTrip();
    // The first target sends no report, so the server has counted nothing yet.
    EXPECT_EQ(shares(), 0);

    tapOn(part(view, "btnShare2"));
    roundTrip();
    EXPECT_EQ(shares(), 1);
    const AwardViewParams* award = opened(AWARD_VIEW);
    ASSERT_NE(award, nullptr);
    EXPECT_EQ(award->desc, "x2000");
    EXPECT_EQ(award->icon, "gold_big");
    EXPECT_EQ(role().getGold(), gold + 2000);
    // Closed so that the later check for no award speaks of the second share alone.
    fixture.viewMgr().close(AWARD_VIEW);

    tapOn(part(view, "btnShare2"));
    roundTrip();
    EXPECT_EQ(tips(), std::vector<std::string>{errmsg(ActivityError::sharedToday)});
    EXPECT_EQ(opened(AWARD_VIEW), nullptr);
    // Still one reward of 2000: the refused share changed no gold.
    EXPECT_EQ(role().getGold(), gold + 2000);
    EXPECT_TRUE(isOpen(SHARE_VIEW.name));

    // Unlike the returning gift, this window closes on a tap beside its frame.
    tap(OUTSIDE);
    EXPECT_FALSE(isOpen(SHARE_VIEW.name));
}

TEST_F(WelfareWindowsTest, OnAndroidOnlyTheHostsCallbackOfTheSecondTargetReports) {
    auto host = std::make_unique<StandInHost>();
    // Taken before the move, which leaves the unique_ptr empty. The reference is valid while the
    // engine keeps the host.
    StandInHost& stand = *host;
    fixture.engine().setHost(std::move(host));
    fixture.engine().setPlatform(Platform::android);
    auto& view = fixture.viewMgr().show(SHARE_VIEW);
    run(0.1);
    tapOn(part(view, "btnShare1"));
    EXPECT_EQ(stand.count("shareToFriend"), 1);
    roundTrip();
    // Leaves time for a late callback of the first target, so the zero below isn't merely a check
    // made too early.
    run(0.5);
    roundTrip();
    EXPECT_EQ(shares(), 0);

    tapOn(part(view, "btnShare2"));
    EXPECT_EQ(stand.count("shareToWechat"), 1);
    // The tap has called the host but the report has not gone out: it waits for the host's
    // callback, which the pump below lets arrive.
    EXPECT_EQ(shares(), 0);
    ASSERT_TRUE(pumpUntil([&] { return shares() == 1; }));
    roundTrip();
    EXPECT_NE(opened(AWARD_VIEW), nullptr);

    // On iOS neither button calls this host, so both counts stay at 1 from the Android taps.
    fixture.engine().setPlatform(Platform::ios);
    tapOn(part(view, "btnShare1"));
    tapOn(part(view, "btnShare2"));
    EXPECT_EQ(stand.count("shareToFriend"), 1);
    EXPECT_EQ(stand.count("shareToWechat"), 1);
    fixture.engine().setHost(nullptr);
}

}  // namespace
}  // namespace ondavel::test
