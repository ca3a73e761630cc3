// The portrait frame over a host's widgets: what it shows of the player and the role, and what each role event
// refreshes.
#include "app/views/component/head_frame.h"

#include <gtest/gtest.h>

#include "app/views/component/role_play_fakes.h"
#include "engine/ui/image_view.h"
#include "engine/ui/panel.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/text.h"
#include "support/app/app_fixture.h"

namespace ondavel {
namespace {

// Each test gets a host filled with named widgets and fake models. A HeadFrame finds the widgets
// through lookup() and reads the fakes, so a test changes a fake, emits an event and reads the
// widgets back.
class HeadFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"txtName", "txtVip", "txtLevel", "txtHp", "txtMp"}) host.add<Text>().setName(name);
        host.add<ImageView>().setName("imgHead");
        host.add<ProgressBar>().setName("barHp");
        host.add<ProgressBar>().setName("barMp");
        host.add<Panel>().setName("pnlHeadTouch");
    }
    // The child is used without a null check, so a name asked for here has to be among those SetUp
    // adds.
    std::string text(const char* name) { return host.child<Text>(name)->text(); }
    WidgetLookup lookup() {
        return [this](std::string_view name) { return host.child(name); };
    }

    test::AppFixture app;
    // Initialised from app, so it must stay declared after it. The tree owns the node; this is
    // only a reference.
    Node& host = app.root().add<Node>();
    test::FakeRole role;
    test::FakePlayer player;
};

TEST_F(HeadFrameTest, ShowsThePlayerAndTheRoleAndKeepsTheFirstPortrait) {
    HeadFrame frame(lookup(), role);
    // The level comes from the role, so it shows as soon as the frame is built, before setData().
    EXPECT_EQ(text("txtLevel"), "12");
    frame.setData(player);
    EXPECT_EQ(text("txtName"), "海风");
    EXPECT_EQ(text("txtVip"), "0");
    EXPECT_EQ(text("txtHp"), "45/300");
    // 45 of 300 is 15 percent, and 30 of 120 below is 25.
    EXPECT_FLOAT_EQ(host.child<ProgressBar>("barHp")->percent(), 15);
    EXPECT_EQ(text("txtMp"), "30/120");
    EXPECT_FLOAT_EQ(host.child<ProgressBar>("barMp")->percent(), 25);
    const auto first = host.child<ImageView>("imgHead")->picture().frame();
    role.gender = 2;
    role.vip = 3;
    frame.setData(player);
    EXPECT_EQ(host.child<ImageView>("imgHead")->picture().frame(), first);
    EXPECT_EQ(text("txtVip"), "3");
}

TEST_F(HeadFrameTest, ALevelChangeRefreshesOnlyTheLevelAndAResourceChangeOnlyTheEnergy) {
    HeadFrame frame(lookup(), role);
    frame.setData(player);
    // Blanked so that a refresh of the energy would show at once. The vip value is changed below
    // for the same reason: if the level event redrew everything, txtVip would turn from 0 to 5.
    host.child<Text>("txtMp")->setText("");
    role.lv = 13;
    role.vip = 5;
    role.EVENT_LEVEL_CHANGED.emit();
    EXPECT_EQ(text("txtLevel"), "13");
    EXPECT_EQ(text("txtVip"), "0");
    EXPECT_EQ(text("txtMp"), "");
    role.EVENT_RES_INFO_CHANGED.emit();
    EXPECT_EQ(text("txtMp"), "30/120");
    // After clearData() the level event no longer reaches the widgets, so 14 is not shown and 13
    // remains.
    frame.clearData();
    role.lv = 14;
    role.EVENT_LEVEL_CHANGED.emit();
    EXPECT_EQ(text("txtLevel"), "13");
}

}  // namespace
}  // namespace ondavel
