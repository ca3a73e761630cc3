// The daily tasks page by real taps against the local server: the first five tasks, their claims and the chest
// that five claims open, which stays open once claimed.
#include <gtest/gtest.h>

#include "app/ctrls/activity_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/errors/errmsg.h"
#include "app/errors/task_error.h"
#include "app/messages/m_task.h"
#include "app/views/activity/welfare_daily_task.h"
#include "app/views/component/award_gun_view_name.h"
#include "app/views/component/award_view_name.h"
#include "app/views/sign/page_of.h"
#include "devserver/game_client.h"
#include "engine/ui/list_view.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/text.h"
#include "proto/task.pb.h"
#include "support/app/screen.h"
#include "support/app/server_fixture.h"
#include "support/app/shots.h"
#include "support/touches.h"

namespace ondavel::test {
namespace {

using namespace ActivityConst;
// These are the values getTotalState() is compared with. In the chest test three claims leave it
// at 1, five claims bring 2, and a tap on the box brings 3.
constexpr int CHEST_NOT_EARNED = 1;
constexpr int CHEST_CLAIMABLE = 2;
constexpr int CHEST_CLAIMED = 3;

// Each test starts with the day's task list already in the model, then opens the page itself. Red
// point pushes are collected in hud, so a test can check the mark outside the page as well as the
// rows inside it.
class DailyTaskPageTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        // Both popups are replaced before anything can show them. The tests then read the
        // parameters of a popup back through opened(), which gives null when it was not shown.
        standIn(AWARD_VIEW);
        standIn(AWARD_GUN_VIEW);
        // The listener goes in before the list is asked for, because the answer may already push a
        // red point and a later listener would miss it. A repeated name overwrites its entry, so
        // hud holds the last status.
        ctrls().get<RoleCtrl>().getModel().addEventListener(
            RoleModel::EVENT_PUSH_RED_POINT, _listening,
            [this](const RedPointInfo& point) { hud[point.name] = point.status; });
        ctrl().getTaskList();
        roundTrip();
    }
    ActivityCtrl& ctrl() { return ctrls().get<ActivityCtrl>(); }
    ActivityModel& model() { return ctrl().getModel(); }
    // The round trip lets the page's own requests be answered before it is looked up. pageOf
    // throws when the centre shows another page, so the reference is always to a visible one.
    WelfareDailyTask& open() {
        auto& centre =
            static_cast<ActivityView&>(fixture.viewMgr().show(ACTIVITY_VIEW, {.activityId = ActivityIds::DAY_TASK}));
        roundTrip();
        return pageOf<WelfareDailyTask>(centre);
    }
    std::vector<Node*> rows(WelfareDailyTask& page) { return part<ListView>(page, "listTask").items(); }
    bool shows(Node* row, const char* name) { return ViewBase::seekChild(row, name)->visible(); }
    void claim(Node* row) {
        tapOn(*ViewBase::seekChild(row, "btnGet"));
        roundTrip();
    }
    // The push leaves from the server's side of the connection, so the client takes it in as a
    // network message and not through a setter of the model.
    void pushTask(int id, int state, int count) {
        task::DailyTaskInfo pushed;
        pushed.set_task_id(id);
        pushed.set_state(state);
        pushed.set_finished_count(count);
        toRole([&](GameClient& client) { client.push(M_Task::onTaskUpdate, pushed); });
        roundTrip();
    }
    // This is the client's own count. Comparing it with serverRole().gold shows that both sides
    // agree after an award.
    int64_t gold() { return ctrls().get<RoleCtrl>().getModel().getGold(); }

    // Reading a name that was never pushed inserts it as false, so a false entry can also mean
    // that no push came.
    std::map<std::string, bool> hud;
    Shots shots;

private:
    // Declared after hud, so it is destroyed before the map its handler writes to.
    Lifetime _listening;
};

TEST_F(DailyTaskPageTest, ShowsFiveOfTheDaysTasksAndClaimsAFinishedOne) {
    ASSERT_EQ(model().getDailyTasks().size(), 9U);
    WelfareDailyTask& page = open();
    // These row pointers are read again after the claim, so the test relies on a claim updating
    // the rows in place instead of building new ones.
    const auto shown = rows(page);
    ASSERT_EQ(shown.size(), WelfareDailyTask::SHOWN);
    // The label counts claimed tasks, not finished ones: the second row is finished here, yet the
    // count is still 0.
    EXPECT_EQ(part<Text>(page, "txtProgress").text(), "0/5");
    // 1001 runs, 1003 waits for its claim.
    EXPECT_TRUE(shows(shown[0], "btnGoto"));
    EXPECT_FALSE(shows(shown[0], "btnGet"));
    EXPECT_TRUE(shows(shown[1], "btnGet"));
    EXPECT_EQ(dynamic_cast<Text&>(*ViewBase::seekChild(shown[1], "txtTaskName")).text(), "捕鱼高手");
    EXPECT_TRUE(hud["Activity"]);
    shots.shoot("daily_tasks", {32, 15, 960, 530});

    const int64_t before = serverRole().gold;
    claim(shown[1]);
    EXPECT_TRUE(shows(shown[1], "imgGotSign"));
    EXPECT_FALSE(shows(shown[1], "btnGet"));
    EXPECT_EQ(part<Text>(page, "txtProgress").text(), "1/5");
    // One claimed task of five is 1 / 5, or 20 percent.
    EXPECT_FLOAT_EQ(part<ProgressBar>(page, "barTask").percent(), 20);
    const AwardViewParams* award = opened(AWARD_VIEW);
    ASSERT_NE(award, nullptr);
    EXPECT_EQ(award->desc, "x1000");
    // The amount must match the popup's x1000, and the next check ties the same sum to the
    // server's record.
    EXPECT_EQ(gold(), before + 1000);
    EXPECT_EQ(gold(), serverRole().gold);

    // A claim the server refuses shows its tip and leaves the row as it was.
    ctrl().receiveAward(1001, {});
    roundTrip();
    EXPECT_EQ(tips(), std::vector<std::string>{errmsg(TaskError::notClaimable)});
    EXPECT_TRUE(shows(shown[0], "btnGoto"));
}

TEST_F(DailyTaskPageTest, AClaimedChestStaysClaimedWhenAFurtherTaskIsClaimed) {
    WelfareDailyTask& page = open();
    // Three shown tasks by their buttons, two beyond the fifth row: the chest counts the whole list.
    for (Node* row : rows(page))
        if (shows(row, "btnGet")) claim(row);
    EXPECT_EQ(part<Text>(page, "txtProgress").text(), "3/5");
    EXPECT_EQ(model().getTotalState(), CHEST_NOT_EARNED);
    // No row shows these two, so they are claimed through the controller. With the three above
    // they make five claims, which turns the chest claimable.
    for (int id : {1022, 1004}) ctrl().receiveAward(id, {.goodsId = 1, .amount = 1000});
    roundTrip();
    EXPECT_EQ(model().getTotalState(), CHEST_CLAIMABLE);
    EXPECT_TRUE(part(page, "imgLight").visible());
    // The label counts the shown rows alone and stays at 3, although the model now has five claims
    // in the whole list.
    EXPECT_EQ(part<Text>(page, "txtProgress").text(), "3/5");
    // Task 1005 is still to claim.
    EXPECT_TRUE(hud["Activity"]);

    // A tap on the box claims it only in the claimable state. Before and after that state the same
    // tap opens the tip instead.
    tapOn(part(page, "imgBox"));
    roundTrip();
    EXPECT_EQ(model().getTotalState(), CHEST_CLAIMED);
    EXPECT_FALSE(part(page, "imgLight").visible());
    const AwardGunViewParams* gun = opened(AWARD_GUN_VIEW);
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->gunId, 5);
    EXPECT_EQ(gun->goodsName, "金刚怒吼(1小时)");

    // This is the sixth claim. The chest's state must not be worked out again from the count
    // alone, or six claims would light a chest that was already paid.
    ctrl().receiveAward(1005, {.goodsId = 1, .amount = 1000});
    roundTrip();
    EXPECT_EQ(model().getTotalState(), CHEST_CLAIMED);
    EXPECT_FALSE(part(page, "imgLight").visible());
    // The mark goes out only now, with the chest and the last finished task both claimed.
    EXPECT_FALSE(hud["Activity"]);
    // A touch on the claimed chest only shows what it held.
    tapOn(part(page, "imgBox"));
    EXPECT_TRUE(part(page, "pnlTipAward").visible());
}

TEST_F(DailyTaskPageTest, APushBeyondTheFifthRowChangesNoRowAndNoTasksMeanAnEmptyList) {
    WelfareDailyTask& page = open();
    // The task lies outside the five shown rows, so the push may change the model but not the
    // number of rows.
    pushTask(1027, GotType::CAN_GET, 30);
    ASSERT_EQ(rows(page).size(), WelfareDailyTask::SHOWN);
    EXPECT_TRUE(model().checkTaskFinish());

    // The page follows the setter at once, with no round trip between. The 5 in the label is fixed
    // and does not shrink with the list.
    model().setDailyTasks({});
    EXPECT_TRUE(rows(page).empty());
    EXPECT_EQ(part<Text>(page, "txtProgress").text(), "0/5");
    EXPECT_FALSE(part(page, "imgLight").visible());
    EXPECT_EQ(model().getTotalState(), CHEST_NOT_EARNED);
    EXPECT_FALSE(hud["Activity"]);
    tapOn(part(page, "imgBox"));
    EXPECT_TRUE(part(page, "pnlTipAward").visible());
}

TEST_F(DailyTaskPageTest, GoClosesTheCentre) {
    WelfareDailyTask& page = open();
    tapOn(*ViewBase::seekChild(rows(page)[0], "btnGoto"));
    // A few frames let the close take effect. The page belongs to the closed centre, so it is not
    // used after this.
    run(0.1);
    EXPECT_FALSE(fixture.viewMgr().isOpen(ACTIVITY_VIEW));
}

}  // namespace
}  // namespace ondavel::test
