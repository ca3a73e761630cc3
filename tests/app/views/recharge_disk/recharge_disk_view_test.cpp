// The recharge wheel and its activity-centre page by real taps against the local server: the sector the server draws
// is the one the pointer or the light stops on, and the prize it shows.
#include "app/views/activity/recharge_disk_view.h"

#include <gtest/gtest.h>

#include "app/ctrls/activity_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/messages/m_activity.h"
#include "app/models/activity/activity_const.h"
#include "app/views/activity/activity_recharge_disk.h"
#include "app/views/activity/activity_recharge_disk_name.h"
#include "app/views/activity/activity_view_name.h"
#include "app/views/component/alert_view.h"
#include "app/views/component/award_gun_view.h"
#include "app/views/component/award_gun_view_name.h"
#include "app/views/component/award_view_name.h"
#include "app/views/component/pointer_wheel_spin.h"
#include "app/views/component/running_light_board.h"
#include "config/recharge_disk_config.h"
#include "devserver/game_client.h"
#include "engine/engine.h"
#include "engine/render/sprite_frame.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"
#include "lib/rich_text/html_label.h"
#include "proto/activity.pb.h"
#include "support/app/screen.h"
#include "support/app/server_fixture.h"
#include "support/app/shots.h"
#include "support/touches.h"

namespace ondavel::test {
namespace {

// Spins are stepped at sixty frames a second, so the pointer and the light pass through their
// whole course instead of jumping to the end.
constexpr double kFrame = 1.0 / 60;

// Every sector but `left`, as won before.
std::vector<int32_t> allBut(int left) {
    // With twelve sectors, allBut(1) gives 2 to 12, which leaves the server a single sector to
    // draw.
    std::vector<int32_t> ids;
    for (int id = 1; id <= RechargeDiskView::SECTORS; ++id)
        if (id != left) ids.push_back(id);
    return ids;
}

class RechargeDiskTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        standIn(AWARD_VIEW);
        standIn(AWARD_GUN_VIEW);
        ctrls().get<RoleCtrl>().getRoleInfo(roleId);
        ASSERT_TRUE(pumpUntil([&] { return role().hasRoleInfo(); }));
        const int64_t now = clock.epochMillis() / 1000;
        // Set directly in the model, from a day ago to six days ahead, so the wheel is open
        // whatever the server's own timetable says. The clock gives milliseconds and these times
        // are seconds.
        model().setActivityTimeInfo({{.activityId = ActivityConst::ActivityIds::RECHARGE_DISK,
                                      .status = true,
                                      .sTime = now - 86400,
                                      .eTime = now + 6 * 86400}});
    }

    ActivityModel& model() { return ctrls().get<ActivityCtrl>().getModel(); }
    RoleModel& role() { return ctrls().get<RoleCtrl>().getModel(); }
    bool hasGun(int gun) { return std::ranges::find(role().getGuns(), gun) != role().getGuns().end(); }
    RechargeDiskView& open() {
        auto& view = static_cast<RechargeDiskView&>(fixture.viewMgr().show(RECHARGE_DISK));
        roundTrip();
        return view;
    }
    std::string text(ViewBase& view, const char* name) { return part<Text>(view, name).text(); }
    // Reads the stamp on the sector's panel, which is what the player sees, and not the record of
    // won ids.
    bool won(ViewBase& view, int sector) {
        return part(view, "pnlItem" + std::to_string(sector)).child("imgGotSign")->visible();
    }
    std::string hint(ViewBase& view) {
        // The label has no name to look up, so the first HTMLLabel directly under the panel is
        // taken. Without one the result is empty, and a search for a number in it fails.
        for (const auto& child : part(view, "pnlNext").children())
            if (auto* label = dynamic_cast<HTMLLabel*>(child.get())) return label->getString();
        return {};
    }
};

TEST_F(RechargeDiskTest, TheStartSpinsTenTurnsOntoTheServersSectorAndItsPrizeShowsWhenThePointerStops) {
    RechargeDiskView& view = open();
    EXPECT_EQ(text(view, "txtTimes"), "1");
    EXPECT_NE(hint(view).find("40000"), std::string::npos);
    Shots().shoot("recharge_disk_view");

    tapOn(part(view, "btnStart"));
    roundTrip();
    ASSERT_EQ(serverRole().rollGot.size(), 1U);
    // The draw is the server's, so nothing below may assume a fixed sector.
    const int sector = serverRole().rollGot[0];
    const RechargeDiskConfig& row = *_C<RechargeDiskConfig>().find(sector);
    EXPECT_TRUE(view.spinning());
    EXPECT_EQ(text(view, "txtTimes"), "0");
    // The wheel holds no balance push: the gold is the server's while the pointer still turns.
    if (!row.award.gunId) {
        EXPECT_EQ(role().getGold(), serverRole().gold);
    }
    // All three are blocked during the spin, so the player can neither start a second roll nor
    // leave by a tap.
    for (const char* button : {"btnStart", "btnRecharge", "btnClose"})
        EXPECT_FALSE(part<Button>(view, button).touchEnabled()) << button;
    // The roll is already recorded, but the stamp waits for the pointer and must not give the
    // result away.
    EXPECT_FALSE(won(view, sector));

    const double spin = PointerWheelSpin::duration({.segments = 12, .won = sector, .turns = 10, .timeUnit = 0.5});
    // The lower the sector number, the longer the spin: sector 1 takes 0.5 * 11 = 5.5 seconds,
    // sector 4 takes 5.125 and sector 12 about 5.04.
    EXPECT_NEAR(spin, 0.5 * (10 + 1.0 / sector), 1e-9);
    // Stopping 0.1 seconds short and then going 0.1 past brackets the end: the prize may show
    // neither early nor late.
    advance(spin - 0.1, kFrame);
    EXPECT_TRUE(view.spinning());
    EXPECT_EQ(opened(AWARD_VIEW), nullptr);
    advance(0.2, kFrame);
    EXPECT_FALSE(view.spinning());
    // Ten turns are 3600 degrees, and a sector's middle lies 15 degrees into its 30. Sector 4
    // therefore rests at 3600 + 15 + 90 = 3705. The angle is not reduced to one turn.
    EXPECT_NEAR(part(view, "btnStart").rotation(), 3600 + 15 + 30 * (sector - 1), 0.01);
    EXPECT_TRUE(won(view, sector));
    EXPECT_TRUE(part<Button>(view, "btnStart").touchEnabled());
    if (row.award.gunId) {
        ASSERT_NE(opened(AWARD_GUN_VIEW), nullptr);
        EXPECT_EQ(opened(AWARD_GUN_VIEW)->gunId, *row.award.gunId);
    } else {
        ASSERT_NE(opened(AWARD_VIEW), nullptr);
        EXPECT_EQ(opened(AWARD_VIEW)->desc, fmt::format("x{}", row.award.amount));
    }
    EXPECT_FALSE(model().hasRollTimes());
}

TEST_F(RechargeDiskTest, EachRechargeTargetReachedEarnsARoll) {
    // Set before the window opens, so its first request already brings the count: three rolls,
    // where the role without this line has one.
    serverRole().chargeNum = 100'000;
    RechargeDiskView& view = open();
    EXPECT_EQ(text(view, "txtTimes"), "3");
    // The angle brackets match the number as the whole text between two tags, so a longer number
    // that merely contains 100000 does not pass.
    EXPECT_NE(hint(view).find(">100000<"), std::string::npos) << hint(view);
    EXPECT_TRUE(model().hasRollTimes());
}

TEST_F(RechargeDiskTest, ARollWithoutRollsLeftIsRefusedWithItsTipAndNothingTurns) {
    serverRole().rollNum = 0;
    RechargeDiskView& view = open();
    tapOn(part(view, "btnStart"));
    roundTrip();
    EXPECT_EQ(tips(), std::vector<std::string>{"抽奖次数不足, 充值即可获得"});
    EXPECT_FALSE(view.spinning());
    EXPECT_EQ(text(view, "txtTimes"), "0");
    // The refusal has to leave the button usable, or the window would be stuck after one failed
    // try.
    EXPECT_TRUE(part<Button>(view, "btnStart").touchEnabled());
    // The recharge button only closes the window.
    tapOn(part(view, "btnRecharge"));
    EXPECT_FALSE(fixture.viewMgr().isOpen(RECHARGE_DISK));
}

TEST_F(RechargeDiskTest, BeforeTheRecordArrivesTheCountsShowZeroNotTheirPlaceholders) {
    // Shown without open(), because its round trip would bring the record whose absence is being
    // tested.
    auto& view = static_cast<RechargeDiskView&>(fixture.viewMgr().show(RECHARGE_DISK));
    EXPECT_EQ(text(view, "txtTimes"), "0");
    EXPECT_NE(hint(view).find(">0<"), std::string::npos) << hint(view);
    // A leftover percent sign would mean that the format string reached the label without its
    // number.
    EXPECT_EQ(hint(view).find('%'), std::string::npos) << hint(view);
}

TEST_F(RechargeDiskTest, TheLastSectorIsTheCannonWhichJoinsTheRoleAtOnceAndTheWindowIsFinishedBeforeTheSpinEnds) {
    // Eleven sectors are already won, so the draw can fall on sector 1 alone, and the test may
    // name the cannon and the angle outright.
    serverRole().rollGot = allBut(1);
    RechargeDiskView& view = open();
    EXPECT_TRUE(part(view, "pnlNext").visible());
    tapOn(part(view, "btnStart"));
    roundTrip();
    ASSERT_TRUE(view.spinning());
    // The cannon is the role's as soon as the answer is in, while its prize window still waits for
    // the pointer.
    EXPECT_TRUE(hasGun(10));
    // All twelve ids are in the record now, so the hint has already changed to its closing text
    // during the spin.
    EXPECT_EQ(hint(view), _T("ACTIVITY_LOTTERY_OVER_TIP"));
    EXPECT_TRUE(part(view, "pnlNext").visible());
    for (const char* gone : {"txtTimes", "txtLeftTimes", "btnRecharge"})
        EXPECT_FALSE(part(view, gone).visible()) << gone;
    EXPECT_TRUE(part(view, "btnStart").visible());
    // A push while the pointer turns marks the sector it turns to: the won id is in the record already.
    toRole([this](GameClient& client) {
        activity::RollInfo info;
        info.set_roll_num(0);
        info.set_need_charge(0);
        // These ids come from the server's own record, which includes sector 1 since the draw.
        for (int32_t id : serverRole().rollGot) info.add_get_ids(id);
        client.push(M_Activity::onRollInfoUpdate, info);
    });
    roundTrip();
    EXPECT_TRUE(won(view, 1));
    // Sector 1 has the longest spin, 5.5 seconds, so 5.6 is enough to finish it.
    advance(5.6, kFrame);
    EXPECT_NEAR(part(view, "btnStart").rotation(), 3615, 0.01);
    ASSERT_NE(opened(AWARD_GUN_VIEW), nullptr);
    EXPECT_EQ(opened(AWARD_GUN_VIEW)->gunId, 10);
}

TEST_F(RechargeDiskTest, SectorsTheWheelDoesNotKnowLeaveItUsable) {
    RechargeDiskView& view = open();
    toRole([](GameClient& client) {
        activity::RollInfo info;
        info.set_roll_num(1);
        // The known id comes last, so its stamp proves that the two unknown ones before it did not
        // stop the loop.
        for (int32_t id : {13, 0, 2}) info.add_get_ids(id);
        client.push(M_Activity::onRollInfoUpdate, info);
    });
    roundTrip();
    EXPECT_TRUE(won(view, 2));
    EXPECT_EQ(text(view, "txtTimes"), "1");
    tapOn(part(view, "btnStart"));
    roundTrip();
    EXPECT_TRUE(view.spinning());
}

TEST_F(RechargeDiskTest, ClosingTheWindowMidSpinShowsNoPrizeAndAListenerMayDropTheControllers) {
    RechargeDiskView& view = open();
    tapOn(part(view, "btnStart"));
    roundTrip();
    ASSERT_TRUE(view.spinning());
    fixture.viewMgr().close(RECHARGE_DISK);
    // Six seconds outlast the longest spin of 5.5, so a prize still pending from the closed window
    // would have shown by now.
    advance(6, kFrame);
    EXPECT_EQ(opened(AWARD_VIEW), nullptr);
    EXPECT_EQ(opened(AWARD_GUN_VIEW), nullptr);

    // A listener of the won roll that resets every controller while the model still dispatches.
    serverRole().rollNum = 1;
    Lifetime owner;
    // The reset happens inside the model's own dispatch, so the model and its controller may go
    // while their code is still on the stack.
    model().addEventListener(ActivityModel::EVENT_ROLL_DISK_SUCCESS, owner, [](int) { ctrls().reset(); });
    RechargeDiskView& again = open();
    tapOn(part(again, "btnStart"));
    roundTrip();
    // Proves that the listener ran. Reaching this line at all shows that the dispatch survived it.
    EXPECT_FALSE(ctrls().has<ActivityCtrl>());
}

// The prize cannons of the wheel, the coupons and the bowl show their own picture and name from the cannon table.
TEST_F(RechargeDiskTest, TheActivitiesPrizeCannonsShowTheirRowsOfTheCannonTable) {
    fixture.app().views().substitute<AwardGunView>(AWARD_GUN_VIEW);
    const struct {
        int gunId;
        const char* icon;
        const char* name;
    } cases[] = {
        {8, "icon/gun_10.png", "双生之力"}, {10, "icon/gun_12.png", "大力神"}, {11, "icon/gun_13.png", "狂暴修罗"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gunId);
        ViewBase& view = fixture.viewMgr().show(AWARD_GUN_VIEW, {.gunId = c.gunId});
        ImageView expected(c.icon);
        // The textures are compared by identity, which relies on the same picture file giving the
        // same texture both times.
        EXPECT_EQ(part<ImageView>(view, "imgGun").picture().frame()->texture, expected.picture().frame()->texture);
        EXPECT_EQ(part<Text>(view, "txtName").text(), c.name);
        // Closed and stepped on between cases, so that no case reads the window of the one before.
        fixture.viewMgr().close(AWARD_GUN_VIEW);
        advance(0.1, kFrame);
    }
}

// Keeps the wheel's setup but drives the activity-centre page, where a light runs over cells
// instead of a pointer turning.
class RechargePageTest : public RechargeDiskTest {
protected:
    ActivityRechargeDisk& openPage() {
        const ActivityConfig& row = *_C<ActivityConfig>().find(ActivityConst::ActivityIds::RECHARGE_DISK);
        auto& page = static_cast<ActivityRechargeDisk&>(fixture.viewMgr().show(ACTIVITY_RECHARGE_DISK, row));
        return page;
    }
    // Collects every lit cell, so comparing with a list of one proves both which cell is lit and
    // that no other is.
    std::vector<int> litCells(ActivityRechargeDisk& page) {
        std::vector<int> lit;
        for (int k = 1; k <= ActivityRechargeDisk::CELLS; ++k)
            if (page.board().isLit(k)) lit.push_back(k);
        return lit;
    }
};

TEST_F(RechargePageTest, TheLightRestsOnTheWonCellHoweverLongTheLastFrame) {
    // openPage() waits for no answer, so the record is fetched beforehand and the page can show
    // its count at once.
    ctrls().get<ActivityCtrl>().getRollInfo();
    roundTrip();
    ActivityRechargeDisk& page = openPage();
    EXPECT_EQ(litCells(page), std::vector<int>{1});
    EXPECT_EQ(part<Text>(page, "txtTimes").text(), "1");
    tapOn(part(page, "btnRollOne"));
    roundTrip();
    ASSERT_EQ(serverRole().rollGot.size(), 1U);
    const int cell = serverRole().rollGot[0];
    EXPECT_TRUE(page.running());
    EXPECT_FALSE(part<Widget>(page, "btnRollOne").enabled());
    // Most of the race frame by frame, then one long frame past its end.
    advance(ActivityRechargeDisk::BASE_TIME - 0.5, kFrame);
    // Which cell is lit in mid-race does not matter, but there must be exactly one.
    EXPECT_EQ(litCells(page).size(), 1U);
    // A single frame of 1.2 seconds runs well past the end, and the light must still stop on the
    // won cell and not beyond it.
    advance(1.2, 1.2);
    EXPECT_FALSE(page.running());
    EXPECT_EQ(litCells(page), std::vector<int>{cell});
    EXPECT_TRUE(part(page, "pnlItem_" + std::to_string(cell)).child("pnlGotSign")->visible());
    // Either prize window will do, because the cell drawn may hold a cannon.
    EXPECT_TRUE(opened(AWARD_VIEW) != nullptr || opened(AWARD_GUN_VIEW) != nullptr);
    EXPECT_TRUE(part<Widget>(page, "btnRollOne").enabled());
}

TEST_F(RechargePageTest, WithoutRollsTheStartAsksForARechargeThatClosesTheCentre) {
    standIn(ACTIVITY_VIEW);
    fixture.viewMgr().show(ACTIVITY_VIEW);
    // The roll record is not asked for first, unlike in the test above, so the tap finds no rolls
    // in the model and leads to the question box.
    ActivityRechargeDisk& page = openPage();
    tapOn(part(page, "btnRollOne"));
    roundTrip();
    EXPECT_TRUE(serverRole().rollGot.empty());
    ViewBase* box = fixture.viewMgr().getViewByName(ActivityRechargeDisk::ALERT_NAME);
    ASSERT_NE(box, nullptr);
    tapOn(part(*box, "btnOk"));
    EXPECT_EQ(opened(ACTIVITY_VIEW), nullptr);
}

}  // namespace
}  // namespace ondavel::test
