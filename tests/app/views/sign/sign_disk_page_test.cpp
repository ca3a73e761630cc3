// The sign-in draw page by real taps against the local server: the light rests on the cell the server drew and paid,
// a day's draw is one, and the boxes follow the signed days.
#include <gtest/gtest.h>

#include "app/ctrls/activity_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/errors/errmsg.h"
#include "app/errors/sign_disk_error.h"
#include "app/views/activity/activity_sign_disk.h"
#include "app/views/activity/activity_view.h"
#include "app/views/component/award_view_name.h"
#include "app/views/component/running_light_board.h"
#include "app/views/sign/page_of.h"
#include "config/sign_disk_config.h"
#include "engine/ui/text.h"
#include "support/app/screen.h"
#include "support/app/server_fixture.h"
#include "support/app/shots.h"
#include "support/touches.h"

namespace ondavel::test {
namespace {

using ActivityConst::Status::CAN_RECEIVE;
using ActivityConst::Status::HAVE_RECEIVE;

// A draw has two stages: the server's answer updates the model and starts the light, and the prize
// popup follows only when the light has come to rest. The tests check the state between these
// stages as well as after them.
class SignDiskPageTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        standIn(AWARD_VIEW);
        // This keeps the cell the server chose, since the test cannot know it beforehand and needs
        // it to check where the light stops.
        model().addEventListener(ActivityModel::EVENT_SIGN_DISK_SUC, _listening, [this](int cell) { drawn = cell; });
    }
    ActivityModel& model() { return ctrls().get<ActivityCtrl>().getModel(); }
    // No activity is named here, so the tests rely on the centre opening at the draw page by
    // itself. pageOf throws if it does not.
    ActivitySignDisk& open() {
        auto& centre = static_cast<ActivityView&>(fixture.viewMgr().show(ACTIVITY_VIEW));
        roundTrip();
        return pageOf<ActivitySignDisk>(centre);
    }
    std::string label(ActivitySignDisk& page) { return part<Text>(page, "txtBtn").text(); }
    // Plays one whole draw: the answer, the run of the light and the popup. The popup is closed at
    // the end so that the next day's tap reaches the button again.
    void draw(ActivitySignDisk& page) {
        tapOn(part(page, "btnStart"));
        roundTrip();
        advance(ActivitySignDisk::BASE_TIME + 1.5, 1.0 / 60);
        fixture.viewMgr().close(AWARD_VIEW);
        run(0.1);
    }
    // Only the clock moves. The page hears of the new day when the sign-in state is asked for
    // again.
    void nextDay() { clock.setEpochMillis(clock.epochMillis() + 86'400'000); }
    int64_t gold() { return ctrls().get<RoleCtrl>().getModel().getGold(); }

    // Cells count from 1, so 0 means that no draw has been heard yet.
    int drawn = 0;
    Shots shots;
    Lifetime _resetting;

private:
    // Declared after drawn, so it is destroyed before the number its handler writes to.
    Lifetime _listening;
};

TEST_F(SignDiskPageTest, TheLightRestsOnTheDrawnCellAndTheDayIsUsed) {
    ActivitySignDisk& page = open();
    EXPECT_EQ(label(page), _T("SIGN_DISK_LABEL_1"));
    EXPECT_EQ(part<Text>(page, "txtTotalSign").text(), "累计签到: 0天");
    tapOn(part(page, "btnStart"));
    roundTrip();
    // The cell is used as a key into the config table further down, so the test stops here if no
    // draw was answered.
    ASSERT_GE(drawn, 1);
    EXPECT_TRUE(page.board().running());
    EXPECT_EQ(label(page), _T("SIGN_DISK_LABEL_2"));
    EXPECT_FALSE(part<Widget>(page, "btnStart").enabled());
    // The server has already paid, but the popup must wait for the light, or it would give the
    // result away.
    EXPECT_EQ(opened(AWARD_VIEW), nullptr);

    // The time goes past the length of the run in steps of a sixtieth of a second, so the light
    // moves through its frames instead of jumping to the end.
    advance(ActivitySignDisk::BASE_TIME + 1.5, 1.0 / 60);
    EXPECT_FALSE(page.board().running());
    EXPECT_EQ(page.board().litCell(), drawn);
    const SignDiskConfig& cell = *_C<SignDiskConfig>().find(drawn);
    const AwardViewParams* award = opened(AWARD_VIEW);
    ASSERT_NE(award, nullptr);
    // The prize differs from draw to draw, so the expected icon and text come from the drawn
    // cell's config row and not from constants.
    EXPECT_EQ(award->icon, cell.icon);
    EXPECT_EQ(award->desc, cell.name);
    EXPECT_EQ(gold(), serverRole().gold);
    EXPECT_EQ(part<Text>(page, "txtTotalSign").text(), "累计签到: 1天");
    shots.shoot("sign_disk_drawn", {32, 15, 960, 530});

    // A second draw the same day is the server's to refuse: its tip, and nothing changes.
    ctrls().get<ActivityCtrl>().signDraw();
    roundTrip();
    EXPECT_EQ(tips(), std::vector<std::string>{errmsg(SignDiskError::drawn)});
    // The count stays at 1, so the refused draw was not taken for a second signed day.
    EXPECT_EQ(model().getSignDiskInfo()->signDaysNum, 1);
    EXPECT_FALSE(page.board().running());
}

TEST_F(SignDiskPageTest, TheThirdDayLightsTheFirstBoxWhichOpensOnce) {
    ActivitySignDisk& page = open();
    Node& box = part(page, "pnlDay_1");
    // Each pass draws, moves to the next day and asks for the state again, because a second draw
    // on the same day would be refused. After the third pass it is day four with three days
    // signed.
    for (int day = 1; day <= 3; ++day) {
        draw(page);
        nextDay();
        ctrls().get<ActivityCtrl>().getSignDiskInfo();
        roundTrip();
    }
    ASSERT_EQ(model().getSignDiskInfo()->totalInfos.at(0), CAN_RECEIVE);
    EXPECT_TRUE(ViewBase::seekChild(&box, "imgLight")->visible());
    // Three signed days are enough for the first box only.
    EXPECT_FALSE(ViewBase::seekChild(&part(page, "pnlDay_2"), "imgLight")->visible());

    // A dark box only shows what it holds.
    tapOn(*ViewBase::seekChild(&part(page, "pnlDay_2"), "imgBox"));
    EXPECT_TRUE(ViewBase::seekChild(&part(page, "pnlDay_2"), "pnlAward")->visible());

    const int64_t before = serverRole().gold;
    tapOn(*ViewBase::seekChild(&box, "imgBox"));
    roundTrip();
    EXPECT_EQ(model().getSignDiskInfo()->totalInfos.at(0), HAVE_RECEIVE);
    EXPECT_FALSE(ViewBase::seekChild(&box, "imgLight")->visible());
    const AwardViewParams* award = opened(AWARD_VIEW);
    ASSERT_NE(award, nullptr);
    EXPECT_EQ(award->desc, "3000金币");
    // The exact sum shows that the box paid once, and the next check that the client and server
    // agree on it.
    EXPECT_EQ(gold(), before + 3000);
    EXPECT_EQ(gold(), serverRole().gold);
}

TEST_F(SignDiskPageTest, ClosingTheCentreDuringTheRaceShowsNoPrize) {
    ActivitySignDisk& page = open();
    tapOn(part(page, "btnStart"));
    roundTrip();
    ASSERT_TRUE(page.board().running());
    // The page goes away with the centre, so it is not used from here on. What remains to check is
    // the popup and the model.
    fixture.viewMgr().close(ACTIVITY_VIEW);
    advance(ActivitySignDisk::BASE_TIME + 1.5, 1.0 / 60);
    EXPECT_EQ(opened(AWARD_VIEW), nullptr);
    // The draw counts although its light never came to rest, since the model took the answer
    // before the run began.
    EXPECT_TRUE(model().getSignDiskInfo()->isSigned);
}

TEST_F(SignDiskPageTest, AnUnknownCellOrAShortAnswerLeavesThePageUsable) {
    ActivitySignDisk& page = open();
    // One state is given for several boxes. Those from the second on have no entry and must stay
    // dark.
    model().setSignDiskInfo({.signDaysNum = 2, .isSigned = false, .totalInfos = {CAN_RECEIVE}});
    EXPECT_TRUE(ViewBase::seekChild(&part(page, "pnlDay_1"), "imgLight")->visible());
    for (int box = 2; box <= ActivitySignDisk::BOXES; ++box)
        EXPECT_FALSE(ViewBase::seekChild(&part(page, "pnlDay_" + std::to_string(box)), "imgLight")->visible());

    // This cell is one past the last, so the light has nowhere to stop. The board must not start,
    // and no popup may follow later.
    model().signDraw(ActivitySignDisk::CELLS + 1);
    EXPECT_FALSE(page.board().running());
    advance(ActivitySignDisk::BASE_TIME + 1.5, 1.0 / 60);
    EXPECT_EQ(opened(AWARD_VIEW), nullptr);
    // The day still counts as used, although the cell could not be shown.
    EXPECT_EQ(label(page), _T("SIGN_DISK_LABEL_2"));
    // The boxes still answer.
    tapOn(*ViewBase::seekChild(&part(page, "pnlDay_3"), "imgBox"));
    EXPECT_TRUE(ViewBase::seekChild(&part(page, "pnlDay_3"), "pnlAward")->visible());
}

TEST_F(SignDiskPageTest, AListenerMayResetTheControllersWhileTheDrawIsAnswered) {
    // Registered before the page opens, so this handler runs ahead of the page's own and pulls the
    // controllers away in the middle of the event.
    model().addEventListener(ActivityModel::EVENT_SIGN_DISK_SUC, _resetting, [](int) { ctrls().reset(); });
    ActivitySignDisk& page = open();
    tapOn(part(page, "btnStart"));
    roundTrip();
    advance(ActivitySignDisk::BASE_TIME + 1.5, 1.0 / 60);
    // The page's own listener went with the reset before it heard the draw.
    EXPECT_FALSE(page.board().running());
    EXPECT_EQ(opened(AWARD_VIEW), nullptr);
    // After the reset model() reaches a new controller, which has not asked the server for
    // anything yet.
    EXPECT_EQ(model().getSignDiskInfo(), nullptr);
}

}  // namespace
}  // namespace ondavel::test
