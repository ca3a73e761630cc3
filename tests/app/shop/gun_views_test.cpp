// The timed cannon's end popup and the multiplier ladder, over a role logged in on the local server.
#include <gtest/gtest.h>

#include "app/ctrls/role_ctrl.h"
#include "app/ctrls/shop_ctrl.h"
#include "app/platform/stand_in_host.h"
#include "app/views/shop/gun_time_out_view.h"
#include "app/views/shop/gun_unlock_view.h"
#include "app/views/shop/shop_view_name.h"
#include "devserver/role_record.h"
#include "devserver/server_state.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "support/app/screen.h"
#include "support/app/server_fixture.h"
#include "support/app/shots.h"
#include "support/touches.h"

namespace ondavel::test {
namespace {

// The exchange shop is another window's; here it is only a name.
constexpr ViewName<> EXCHANGE_VIEW{"EXCHANGE_VIEW"};
// The cannon whose popup is titled 冰封领域 and leads to SHOP_VIEW in the first test.
constexpr int FROZEN_GUN = 9;

// The tests see one role from two sides: role() is the client's model, serverRole() the local
// server's record. A change on one side is checked on the other after a roundTrip.
class GunViewsTest : public ServerTest {
protected:
    // The base goes first, because the role id and the connection come from it. The role's data
    // arrives as an answer, so the set-up pumps until it is there; if it does not come, the fatal
    // failure keeps the test body from running.
    void SetUp() override {
        ServerTest::SetUp();
        role().setRoleId(roleId);
        ctrls().get<RoleCtrl>().getRoleInfo(roleId);
        ASSERT_TRUE(pumpUntil([&] { return role().hasRoleInfo(); }));
    }
    // Takes off the host that the sold-cannon test installs, so that it does not stay on the
    // engine.
    void TearDown() override { engine().setHost(nullptr); }

    RoleModel& role() { return ctrls().get<RoleCtrl>().getModel(); }
    // A view that has been closed may still be found by its name, so closed() is asked too. Null
    // therefore means not opened or already closed.
    GunTimeOutView* timeOut() {
        auto* view = dynamic_cast<GunTimeOutView*>(fixture.viewMgr().getViewByName(GUN_TIME_OUT));
        return view && !view->closed() ? view : nullptr;
    }
    // Opens the popup straight from the client, without a cannon running out on the server. The
    // static cast relies on GUN_TIME_OUT being registered for this class.
    GunTimeOutView& openTimeOut(int gunId) {
        return static_cast<GunTimeOutView&>(fixture.viewMgr().show(GUN_TIME_OUT, {.gunId = gunId}));
    }
    // Gives the role cannon `gunId` until one second from now.
    void lendGun(int gunId) {
        // The role needs both entries: the cannon among those it owns and the time at which it
        // ends.
        serverRole().guns.push_back(gunId);
        serverRole().endGuns.push_back({.gunId = gunId, .endSec = server.state().now() + 1});
    }

    static std::string level(Node* item) { return dynamic_cast<Text&>(*ViewBase::seekChild(item, "txtLevel")).text(); }

    Shots shots;
};

TEST_F(GunViewsTest, TheServerEndingATimedCannonOpensThePopupThatLeadsToWhereItIsWon) {
    standIn(SHOP_VIEW);
    lendGun(FROZEN_GUN);
    // Two seconds go past the end set one second ahead; the round trip then brings the server's
    // news to the client.
    advance(2);
    roundTrip();
    GunTimeOutView* view = timeOut();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->gunId(), FROZEN_GUN);
    EXPECT_FALSE(view->isBuyMode());
    EXPECT_EQ(part<Text>(*view, "txtTitle").text(), "冰封领域");
    EXPECT_EQ(part<Text>(*view, "txtBtn").text(), _T("SHOP_GET_LABEL"));
    EXPECT_EQ(part<Text>(*view, "txtTip").text(), _T("SHOP_GUN_TRY_END"));
    // The basic cannon went back on the seat.
    EXPECT_EQ(serverRole().gun, 1);
    // The popup's buttons do not react until it has grown in, which 0.6 s covers.
    run(0.6);
    shots.shoot("gun_time_out", {240, 100, 544, 380});
    tapOn(part(*view, "btnBuy"));
    ASSERT_NE(opened(SHOP_VIEW), nullptr);
    // The shop is opened without naming a place in it, and the popup stays open behind it.
    EXPECT_FALSE(opened(SHOP_VIEW)->index.has_value());
    EXPECT_NE(timeOut(), nullptr);
}

TEST_F(GunViewsTest, ItsButtonsWaitForThePanelToGrowIn) {
    standIn(EXCHANGE_VIEW);
    GunTimeOutView& view = openTimeOut(2);
    // Both taps fall into the time of growing and must do nothing, neither open the exchange nor
    // close the popup.
    run(0.2);
    tapOn(part(view, "btnBuy"));
    tapOn(part(view, "btnClose"));
    EXPECT_EQ(opened(EXCHANGE_VIEW), nullptr);
    EXPECT_NE(timeOut(), nullptr);
    // Makes 0.6 s in total, after which the same two taps work.
    run(0.4);
    tapOn(part(view, "btnBuy"));
    EXPECT_NE(opened(EXCHANGE_VIEW), nullptr);
    tapOn(part(view, "btnClose"));
    run(0.1);
    EXPECT_EQ(timeOut(), nullptr);
}

TEST_F(GunViewsTest, ASoldCannonIsOfferedButFormsNoOrder) {
    auto standIn = std::make_unique<StandInHost>();
    // Taken before the move, since the engine owns the host afterwards. It is valid until TearDown
    // removes the host.
    StandInHost& host = *standIn;
    engine().setHost(std::move(standIn));
    engine().setPlatform(Platform::android);
    GunTimeOutView& view = openTimeOut(1);
    EXPECT_TRUE(view.isBuyMode());
    EXPECT_EQ(part<Text>(view, "txtTip").text(), _T("SHOP_BUY_TIME_OUT_GUN_TIP"));
    run(0.6);
    tapOn(part(view, "btnBuy"));
    EXPECT_EQ(host.count("buy"), 0);
    // Nor on a desktop, where it would be the server's test purchase.
    engine().setPlatform(Platform::windows);
    tapOn(part(view, "btnBuy"));
    // Gives an order time to reach the server, so that a purchase made by mistake would show in
    // the checks below.
    roundTrip();
    EXPECT_EQ(serverRole().chargeNum, 0);
    EXPECT_TRUE(tips(1).empty());
}

TEST_F(GunViewsTest, OnlyALaterEndOfItsOwnCannonClosesIt) {
    openTimeOut(FROZEN_GUN);
    // The end of another cannon is reported first, so a popup that closed on whichever end came
    // would fail here.
    role().removeEndGun(2);
    run(0.1);
    EXPECT_NE(timeOut(), nullptr);
    role().removeEndGun(FROZEN_GUN);
    run(0.1);
    EXPECT_EQ(timeOut(), nullptr);
}

TEST_F(GunViewsTest, ACannonOutsideTheCatalogueOpensNoPopup) {
    // The steps are those of the first test with another id, so it is the id that keeps the popup
    // away.
    lendGun(42);
    advance(2);
    roundTrip();
    EXPECT_EQ(timeOut(), nullptr);
}

TEST_F(GunViewsTest, TheLadderMarksTheNextLevelFromTheRechargeTotal) {
    struct Case {
        int64_t charged;
        size_t next;
        float bar;
    };
    // The next level counts from 1, and 0 means none is left. The bar is the percentage of 1000,
    // so 60 gives 6, and it stops at 100 for 5000.
    const Case cases[] = {{0, 1, 0}, {60, 4, 6}, {1000, 0, 100}, {5000, 0, 100}};
    for (const Case& c : cases) {
        role().setChargeNum(c.charged);
        auto& view = static_cast<GunUnlockView&>(fixture.viewMgr().show(GUN_UNLOCK_VIEW));
        run(0.3);
        EXPECT_EQ(view.nextLevel(), c.next) << c.charged;
        ASSERT_EQ(view.items().size(), 9U);
        for (size_t i = 0; i < view.items().size(); ++i) {
            Node* item = view.items()[i];
            // With 4 as the next level, rows 4 to 9 are locked and 1 to 3 are not. A next level of
            // 0 would lock every row by the first condition alone, hence the second.
            const bool locked = i + 1 >= c.next && c.next != 0;
            EXPECT_EQ(ViewBase::seekChild(item, "imgLock")->visible(), locked) << c.charged << " row " << i + 1;
            EXPECT_EQ(ViewBase::seekChild(item, "imgUnlock")->visible(), !locked);
            EXPECT_EQ(ViewBase::seekChild(item, "imgSelect")->visible(), i + 1 == c.next);
            EXPECT_FLOAT_EQ(item->scale(), i + 1 == c.next ? 1.0F : GunUnlockView::OTHER_SCALE);
        }
        EXPECT_FLOAT_EQ(part<ProgressBar>(view, "barRecharge").percent(), c.bar);
        // Unlike the bar, the text is not capped: the last case reads 5000/1000.
        EXPECT_EQ(part<Text>(view, "txtProgress").text(), std::to_string(c.charged) + "/1000");
        // With no next level, next - 1 would wrap round to a huge index.
        if (c.next != 0) {
            EXPECT_EQ(level(view.items()[c.next - 1]), c.next == 1 ? "200" : "800");
        }
        if (c.next == 4) {
            // The list scrolls past the three rows before the fourth, 3 of 9, which is about 33.3
            // percent.
            EXPECT_NEAR(part<ScrollView>(view, "listGunLevel").scrolledPercent().x, 100.0F * 3 / 9, 0.5F);
            shots.shoot("gun_unlock", {90, 30, 844, 516});
        }
        // The button closes the view, so the next case opens it afresh. The reference view is not
        // used after this.
        tapOn(part(view, "btnUnlock"));
        run(0.1);
        EXPECT_FALSE(fixture.viewMgr().isOpen(GUN_UNLOCK_VIEW));
    }
}

TEST_F(GunViewsTest, TheBasicCannonGoesBackAtTheMultiplierCappedAt5000) {
    // Well above the cap, so the level that reaches the server shows whether it was cut.
    role().setGunLevel(9900);
    int updates = 0;
    // Declared after updates, so it is destroyed first and the listener's reference to the counter
    // does not outlive the counter.
    Lifetime listening;
    ShopModel& shop = ctrls().get<ShopCtrl>().getModel();
    shop.addEventListener(ShopModel::EVENT_UPDATE_SHOP_ITEM_STATE, listening, [&] { ++updates; });
    shop.equipGun(1);
    roundTrip();
    EXPECT_EQ(serverRole().gunLevel, ShopModel::MAX_EQUIP_LEVEL);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(tips(1), std::vector<std::string>{_T("SHOP_EQUIP_SUCCESS")});
}

TEST_F(GunViewsTest, AShopControllerDroppedBeforeItsAnswersHearsNothing) {
    ShopCtrl& shop = ctrls().get<ShopCtrl>();
    shop.getShopInfo();
    shop.getMonthCardDays();
    // Both requests are still unanswered when the controllers are dropped. The reference shop is
    // not to be used from here on.
    ctrls().reset();
    roundTrip();
    run(0.1);
    // Asks for the controller anew; its model has to be empty, as the late answers must not land
    // in it.
    EXPECT_FALSE(ctrls().get<ShopCtrl>().getModel().getShopInfo().has_value());
}

}  // namespace
}  // namespace ondavel::test
