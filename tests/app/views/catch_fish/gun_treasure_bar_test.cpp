// The energy bar over a stand-in role: spent gold filling it and earning one card at a time, a touch asking for
// the pay-out, the award it shows, and its visibility following the energy.
#include "app/views/catch_fish/gun_treasure_bar.h"

#include <gtest/gtest.h>

#include "app/models/role/role_model.h"
#include "app/views/catch_fish/gold_energy_role.h"
#include "app/views/component/award_view_name.h"
#include "app/views/view_mgr.h"
#include "engine/ui/image_view.h"
#include "engine/ui/panel.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/text.h"
#include "support/app/app_fixture.h"
#include "support/touches.h"

namespace ondavel {
namespace {

// Tests drive the bar through one shared record: bar() fills the role's RoleInfo, and the bar
// reads and changes that same record. updatePercent adds spent gold and turns it into cards. A tap
// on the card image reaches useGoldEnergy on the fake, which counts the request and passes it to
// the real model while succeed is true. The model's change then empties the count and opens the
// award window.
class FakeRole : public GoldEnergyRole {
public:
    RoleModel& model() override { return roleModel; }
    void useGoldEnergy() override {
        ++asked;
        if (succeed) roleModel.useGoldEnergy();
    }
    RoleModel roleModel;
    int asked = 0;
    bool succeed = true;
};

class GunTreasureBarTest : public ::testing::Test {
protected:
    // The record is written before onCreate, so the bar's first drawing already shows it. With a
    // step of 1000, ten gold make one percent: a cost of 900 reads as 90.
    GunTreasureBar& bar(bool energy, int64_t cost, int64_t cards = 0) {
        RoleInfo& info = role.roleModel.getRoleInfo();
        info.isEnergy = energy;
        info.goldEnergyStep = 1000;
        info.goldGunGoldCost = cost;
        info.goldGunTreauser = cards;
        // Nothing opens the bar by name: its owner adds it where it stands.
        auto& made = app.root().add<GunTreasureBar>(role);
        made.onCreate();
        made.setPosition(500, 300);
        return made;
    }
    std::string count(GunTreasureBar& b) const { return b.needUIChild<Text>("txtTreasureNum").text(); }
    RoleInfo& info() { return role.roleModel.getRoleInfo(); }

    test::AppFixture app;
    FakeRole role;
};

TEST_F(GunTreasureBarTest, SpentGoldEarnsOneCardACall) {
    auto& b = bar(true, 900);
    EXPECT_FLOAT_EQ(b.barValue(), 90);
    b.updatePercent(150);
    // 900 + 150 = 1050, which pays one step of 1000 for a card and leaves 50, or 5 percent.
    EXPECT_EQ(info().goldGunGoldCost, 50);
    EXPECT_EQ(info().goldGunTreauser, 1);
    EXPECT_FLOAT_EQ(b.barValue(), 5);
    EXPECT_EQ(count(b), "1");
    EXPECT_GT(b.needUIChild<Panel>("pnlTreasureNum").runningActionCount(), 0U);

    info().goldGunGoldCost = 0;
    b.updatePercent(2500);
    // One call takes one step even when the gold covers two: 2500 leaves 1500 and adds a single
    // card. barValue then reports 150, while the widget stops at 100.
    EXPECT_EQ(info().goldGunGoldCost, 1500);
    EXPECT_EQ(info().goldGunTreauser, 2);
    EXPECT_FLOAT_EQ(b.barValue(), 150);
    EXPECT_FLOAT_EQ(b.needUIChild<ProgressBar>("barGoldNum").percent(), 100);
    // A second is enough for the count panel's action to end, which must leave the scale at 1.
    test::run(1);
    EXPECT_FLOAT_EQ(b.needUIChild<Panel>("pnlTreasureNum").scaleX(), 1);
}

TEST_F(GunTreasureBarTest, WithoutTheEnergyItIsHiddenAndChangesNothing) {
    auto& b = bar(false, 300);
    EXPECT_FALSE(b.visible());
    b.updatePercent(5000);
    // The call is dropped whole while the energy is off: no gold is added, and 5000 earns no card.
    EXPECT_EQ(info().goldGunGoldCost, 300);
    EXPECT_EQ(info().goldGunTreauser, 0);
    // The energy arrives: the bar shows what the record holds.
    info().goldGunTreauser = 4;
    // getGoldGun switches the energy on in the model, and the bar follows without being called
    // from here. The cost of 300 reads as 30 percent.
    role.roleModel.getGoldGun();
    EXPECT_TRUE(b.visible());
    EXPECT_EQ(count(b), "4");
    EXPECT_FLOAT_EQ(b.barValue(), 30);
}

TEST_F(GunTreasureBarTest, ATouchPaysTheCardsOutAndShowsThem) {
    auto& b = bar(true, 0, 3);
    auto& card = b.needUIChild<ImageView>("imgTreasureBg");
    // A refused request must leave the three cards and open no window, although it is still
    // counted in asked.
    role.succeed = false;
    test::tap(card.toWorld({card.size().width / 2, card.size().height / 2}));
    EXPECT_EQ(role.asked, 1);
    EXPECT_EQ(count(b), "3");
    EXPECT_FALSE(app.viewMgr().isOpen(AWARD_VIEW));
    role.succeed = true;
    test::tap(card.toWorld({card.size().width / 2, card.size().height / 2}));
    EXPECT_EQ(role.asked, 2);
    EXPECT_EQ(count(b), "0");
    EXPECT_EQ(info().goldGunTreauser, 0);
    EXPECT_TRUE(app.viewMgr().isOpen(AWARD_VIEW));
}

TEST_F(GunTreasureBarTest, AWideCountWidensItsPanel) {
    auto& b = bar(true, 0, 123456789);
    const auto& panel = b.needUIChild<Panel>("pnlTreasureNum");
    const auto& text = b.needUIChild<Text>("txtTreasureNum");
    // The width is derived from the text plus a fixed padding, so nine digits cannot spill over,
    // and the text stays centred.
    EXPECT_FLOAT_EQ(panel.size().width, text.size().width + GunTreasureBar::COUNT_PADDING);
    EXPECT_FLOAT_EQ(text.position().x, panel.size().width / 2);
}

}  // namespace
}  // namespace ondavel
