// The activity centre by real taps, over the shipped activity table and a role logged in on the local server.
#include "app/views/activity/activity_view.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "app/ctrls/activity_ctrl.h"
#include "app/views/activity/activity_day_sign.h"
#include "app/views/activity/activity_sign_disk.h"
#include "app/views/activity/welfare_daily_task.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "support/app/screen.h"
#include "support/app/server_fixture.h"
#include "support/app/shots.h"
#include "support/touches.h"

namespace ondavel::test {
namespace {

using ActivityConst::ActivityIds::DAY_SIGN;
using ActivityConst::ActivityIds::DAY_TASK;
using ActivityConst::GotType::CAN_GET;
using ActivityConst::GotType::GOT;

// Opens the activity window, taps its nodes or changes the model behind it, and reads the result
// back from the node tree. The helpers look nodes up by name in the view that open() returns, so
// each of them needs an open window. Model data may be set before open(), which tests what the
// window reads while it is built, or afterwards, which tests how it follows a change. Pages stay
// children of pnlContent once built, and that lets the tests tell a page shown again from a page
// asked for again.
class ActivityViewTest : public ServerTest {
protected:
    // The cast is unchecked, so ACTIVITY_VIEW has to name a window of class ActivityView.
    ActivityView& open(ActivityViewParams params = {}) {
        auto& view = static_cast<ActivityView&>(fixture.viewMgr().show(ACTIVITY_VIEW, params));
        run(0.1);
        return view;
    }
    ActivityModel& model() { return ctrls().get<ActivityCtrl>().getModel(); }
    std::vector<Node*> tabs(ActivityView& view) { return part<ListView>(view, "listTab").items(); }
    Node* typeTab(ActivityView& view) { return part<ListView>(view, "listTypes").items().at(0); }
    // The cast to a reference throws std::bad_cast if txtTab is no Text, so a changed layout fails
    // the test instead of reading a wrong node.
    std::string titleOf(Node* tab) { return dynamic_cast<Text&>(*ViewBase::seekChild(tab, "txtTab")).text(); }
    bool marked(Node* tab) { return ViewBase::seekChild(tab, "imgSelected")->visible(); }
    bool dot(Node* tab) { return ViewBase::seekChild(tab, ActivityView::RED_POINT)->visible(); }
    // The pages built so far, and the one on show.
    size_t pagesAsked(ActivityView& view) { return part(view, "pnlContent").children().size(); }
    template <class Page>
    bool showing(ActivityView& view) {
        // The first visible child decides, whatever follows it. With no page built, or none
        // visible, the answer is false for every Page type.
        for (const auto& child : part(view, "pnlContent").children())
            if (child->visible()) return dynamic_cast<Page*>(child.get()) != nullptr;
        return false;
    }
    void setTask(int state) {
        // The list is replaced by this one task, so the state passed in alone decides whether a
        // reward is due.
        model().setDailyTasks({.tasks = {{.taskId = 1003, .state = state, .finishedCount = 1}}});
    }

    Shots shots;
};

TEST_F(ActivityViewTest, OpensOnTheFirstTabByRankAndAsksEachPageOnce) {
    ActivityView& view = open();
    shots.shoot("activity_centre", {32, 15, 960, 530});
    // The tab nodes are kept for the whole test, which relies on the list keeping its nodes while
    // tabs are tapped. Their order here, draw, sign-in, tasks, is what the indexes 0, 1 and 2 mean
    // in the other tests.
    const auto shown = tabs(view);
    ASSERT_EQ(shown.size(), 3U);
    EXPECT_EQ(titleOf(shown[0]), "每日抽奖");
    EXPECT_EQ(titleOf(shown[1]), "每日签到");
    EXPECT_EQ(titleOf(shown[2]), "每日任务");
    // currentTab() is an optional, and an empty one does not equal 0U, so this also rules out that
    // no tab was chosen.
    EXPECT_EQ(view.currentTab(), 0U);
    EXPECT_TRUE(marked(shown[0]));
    EXPECT_EQ(dynamic_cast<Text&>(*ViewBase::seekChild(typeTab(view), "txtChk")).text(), _T("ACTIVITY_TYPE_WELFARE"));
    EXPECT_TRUE(marked(typeTab(view)));
    // Three tabs but one page: a page is built when its tab is first chosen, not when the window
    // opens.
    EXPECT_EQ(pagesAsked(view), 1U);
    EXPECT_TRUE(showing<ActivitySignDisk>(view));

    tapOn(*shown[1]);
    EXPECT_EQ(view.currentTab(), 1U);
    EXPECT_TRUE(marked(shown[1]));
    EXPECT_FALSE(marked(shown[0]));
    // The count rises from 1 to 2 because the draw page is hidden and not removed.
    EXPECT_EQ(pagesAsked(view), 2U);
    EXPECT_TRUE(showing<ActivityDaySign>(view));
    // Back to a tab already chosen, and the current tab again: nothing is asked anew.
    tapOn(*shown[0]);
    tapOn(*shown[0]);
    tapOn(*shown[1]);
    EXPECT_EQ(pagesAsked(view), 2U);
    EXPECT_EQ(view.currentTab(), 1U);
    tapOn(*shown[2]);
    EXPECT_TRUE(showing<WelfareDailyTask>(view));
}

TEST_F(ActivityViewTest, OpensOnTheTabOfTheGivenActivity) {
    ActivityView& view = open({.activityId = DAY_SIGN});
    EXPECT_EQ(view.currentTab(), 1U);
    EXPECT_TRUE(marked(tabs(view)[1]));
    EXPECT_FALSE(marked(tabs(view)[0]));
    // One page only: the first tab's page is not built on the way to the requested one.
    EXPECT_EQ(pagesAsked(view), 1U);
    EXPECT_TRUE(showing<ActivityDaySign>(view));
}

TEST_F(ActivityViewTest, AnUnlistedActivityChoosesNoTabAndTheFirstStillOpens) {
    ActivityView& view = open({.activityId = ActivityConst::ActivityIds::BOSS_COMING});
    // The id belongs to none of the three tabs. The window must leave the choice empty and not
    // fall back to tab 0.
    EXPECT_EQ(view.currentTab(), std::nullopt);
    for (Node* tab : tabs(view)) EXPECT_FALSE(marked(tab));
    EXPECT_EQ(pagesAsked(view), 0U);

    tapOn(*tabs(view)[0]);
    EXPECT_EQ(view.currentTab(), 0U);
    EXPECT_TRUE(marked(tabs(view)[0]));
    EXPECT_TRUE(showing<ActivitySignDisk>(view));
}

TEST_F(ActivityViewTest, RedPointsFollowTheModel) {
    ActivityView& view = open();
    // All dots start dark, so the ones lit further down can only come from the changes made here.
    for (Node* tab : tabs(view)) EXPECT_FALSE(dot(tab));
    EXPECT_FALSE(dot(typeTab(view)));

    // No run() stands between this change and the checks, so the dots have to be updated within
    // the model call itself.
    setTask(CAN_GET);
    EXPECT_TRUE(dot(tabs(view)[2]));
    EXPECT_TRUE(dot(typeTab(view)));
    EXPECT_FALSE(dot(tabs(view)[0]));
    EXPECT_FALSE(dot(tabs(view)[1]));
    shots.shoot("activity_red_points", {32, 15, 960, 530});

    // The same task id moves from CAN_GET to GOT. It is the only task, so nothing is left to claim
    // and both dots go out.
    model().updateDailyTasks({.taskId = 1003, .state = GOT, .finishedCount = 1});
    EXPECT_FALSE(dot(tabs(view)[2]));
    EXPECT_FALSE(dot(typeTab(view)));

    // Today's sign-in lights its own tab only: the welfare dot follows the tasks and the draw.
    model().setSignInfo({.dayList = {ActivityConst::DaySignState::SIGN}, .curIndex = 1});
    // The sign-in data is set before this call, and the dot is looked at only after it.
    model().checkSignRedPoint();
    EXPECT_TRUE(dot(tabs(view)[1]));
    EXPECT_FALSE(dot(typeTab(view)));
}

TEST_F(ActivityViewTest, ADotAlreadyDueIsLitAtOpening) {
    // Set before the window exists: no change follows the opening, so a lit dot proves that the
    // state is read while the window is built.
    setTask(CAN_GET);
    ActivityView& view = open({.activityId = DAY_TASK});
    EXPECT_TRUE(dot(tabs(view)[2]));
    EXPECT_TRUE(dot(typeTab(view)));
}

TEST_F(ActivityViewTest, TheCloseButtonClosesAndThenRunsTheHandlerOnce) {
    int ran = 0;
    // Starts as true so that a handler which never ran would fail the check below.
    bool openWhenRun = true;
    ActivityView& view = open({.closeHandler = [&] {
        ++ran;
        // Asked from inside the handler, because the order matters: the window must already count
        // as closed when the handler runs.
        openWhenRun = fixture.viewMgr().isOpen(ACTIVITY_VIEW);
    }});
    tapOn(part(view, "btnClose"));
    run(0.1);
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(openWhenRun);

    // Closed by anything else, the centre leaves the handler alone.
    open({.closeHandler = [&] { ++ran; }});
    // Closes through the manager and not by the button. Both handlers raise the same counter, so a
    // final 1 means the second one never ran.
    fixture.viewMgr().close(ACTIVITY_VIEW);
    run(0.1);
    EXPECT_EQ(ran, 1);
}

}  // namespace
}  // namespace ondavel::test
