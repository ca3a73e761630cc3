// The quest tracker, tapped for real: what it shows for each kind of quest, where Go walks or what it says, and the
// fold of its tab.
#include "app/views/component/custom_task_view.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "app/views/component/animation_sp.h"
#include "app/views/component/role_play_fakes.h"
#include "engine/io/file_system.h"
#include "engine/scene/sprite.h"
#include "engine/ui/text.h"
#include "support/app/app_fixture.h"
#include "support/paths.h"
#include "support/touches.h"

namespace ondavel {
namespace {

class CustomTaskViewTest : public ::testing::Test {
protected:
    // Writes a small way table of its own and puts its folder first in the search path, ahead of
    // any other file of that name. Quest 5 has no place for "receive", which the last part of the
    // Go test relies on.
    void SetUp() override {
        const auto root = test::scratchDir();
        std::filesystem::create_directories(root / "config");
        std::ofstream(root / "config/task_findway.json") << R"([
{"id": 5, "receive": {}, "underWay": {"scene": 2, "x": 100, "y": 50}, "submit": {"scene": 1, "x": 10, "y": 20}}
]
)";
        app.engine().files().addSearchPath(root, FileSystem::Place::front);
        // A quest ready to be handed in, with a progress of -1 where a count would be; the panel
        // shows it as the full 5 of 5.
        tasks.mainTask = {.taskId = 5,
                          .currentTaskType = MainTask::Type::TO_HAND_IN,
                          .goodsList = {1},
                          .taskDescription = {"寻找海龟", "第二行", "第三行", "第四行"},
                          .taskNeedGoodsNum = {5},
                          .progress = {-1}};
    }
    // Built by each test itself, after SetUp has filled the model and the table. Every goods id is
    // given the same "gold" icon, as only its visibility matters here.
    CustomTaskView& view() {
        return app.root().add<CustomTaskView>(tasks, map, ctrl, [](int) { return std::string("gold"); });
    }
    // Taps the node's middle in world coordinates, so the touch goes through the real hit test and
    // not straight to a handler.
    static void tapOn(Node& node) { test::tap(node.toWorld({node.size().width / 2, node.size().height / 2})); }
    std::string text(CustomTaskView& v, const char* name) { return v.needUIChild<Text>(name).text(); }

    test::AppFixture app;
    test::FakeTaskModel tasks;
    test::FakeMapModel map;
    test::FakeMapCtrl ctrl;
};

TEST_F(CustomTaskViewTest, AQuestToHandInShowsItsCountInGreenWithItsWordAndReward) {
    auto& v = view();
    // The count comes from the 5 needed, not from the -1 in the model.
    EXPECT_EQ(text(v, "txtTaskSchedule1"), "5");
    EXPECT_EQ(text(v, "txtTaskSchedule2"), "/");
    EXPECT_EQ(text(v, "txtTaskSchedule3"), "5");
    EXPECT_EQ(text(v, "txtTaskSchedule4"), _T("FINISH"));
    EXPECT_EQ(v.needUIChild<Text>("txtTaskSchedule1").textColor(), (Color4{0, 255, 0, 255}));
    EXPECT_EQ(text(v, "txtTaskDescription1"), "寻找海龟");
    // The node numbers do not follow the lines: the second line of text is in Description4 and the
    // third in Description2.
    EXPECT_EQ(text(v, "txtTaskDescription4"), "第二行");
    EXPECT_EQ(text(v, "txtTaskDescription2"), "第三行");
    EXPECT_TRUE(v.rewardIcon().visible());
    EXPECT_TRUE(v.needUIChild<Node>("imgGoodsBg").visible());
    EXPECT_EQ(v.companion().animationOn(0), "");  // its start waits for the queue
    app.engine().step(0.1);
    EXPECT_EQ(v.companion().animationOn(0), "stand");

    // The model changes first and the event follows: the view reads the model again when the event
    // arrives.
    tasks.mainTask.currentTaskType = MainTask::Type::UNDER_WAY;
    tasks.mainTask.progress = {};
    tasks.mainTask.goodsList = {};
    tasks.EVENT_UPDATE_TASK.emit();
    // An empty progress list counts as 0, and the count turns red.
    EXPECT_EQ(text(v, "txtTaskSchedule1"), "0");
    EXPECT_EQ(v.needUIChild<Text>("txtTaskSchedule1").textColor(), (Color4{255, 0, 0, 255}));
    EXPECT_EQ(text(v, "txtTaskSchedule4"), _T("UNREACHED"));
    // Without goods there is no reward to picture.
    EXPECT_FALSE(v.rewardIcon().visible());

    tasks.mainTask = {};
    // The step event refreshes the panel just as the update event does.
    tasks.EVENT_TASK_STEP.emit({});
    EXPECT_EQ(text(v, "txtTaskDescription1"), "暂时没有主线任务");
    EXPECT_EQ(text(v, "txtTaskSchedule2"), "");
    // With no quest there is nowhere to go, so the button is hidden.
    EXPECT_FALSE(v.needUIChild<Node>("btnGo").visible());
}

TEST_F(CustomTaskViewTest, GoWalksToTheQuestsPlaceUnlessThePlayerIsThereOrThereIsNone) {
    auto& v = view();
    map.player.x = 6;  // 4 from the hand-in place on both axes, in its scene
    map.player.y = 16;
    tapOn(v.needUIChild<Node>("btnGo"));
    EXPECT_TRUE(ctrl.moves.empty());
    // The tip shows only after a frame has passed.
    app.engine().step(0.1);
    ASSERT_EQ(test::shownTips(app.viewMgr()).size(), 1u);
    EXPECT_EQ(test::shownTips(app.viewMgr())[0].text, _T("TASK_REACH"));

    map.player.x = 5;  // 5 away: not there yet
    tapOn(v.needUIChild<Node>("btnGo"));
    // x is now exact and y is still 4 off, which is near enough. Only the scene differs, and that
    // alone must make the player walk.
    map.player.x = 10;
    map.sceneId = 3;  // the right spot of another scene
    tapOn(v.needUIChild<Node>("btnGo"));
    // Each of the two taps gave one walk; the tap made from nearby gave none.
    ASSERT_EQ(ctrl.moves.size(), 2u);
    EXPECT_EQ(ctrl.moves[0].scene, 1);
    EXPECT_DOUBLE_EQ(ctrl.moves[0].x, 10);
    EXPECT_DOUBLE_EQ(ctrl.moves[0].y, 20);

    tasks.mainTask.currentTaskType = MainTask::Type::TO_TAKE;  // its "receive" place is empty
    tasks.EVENT_UPDATE_TASK.emit();
    test::run(5);  // the first tip floats away
    // With no place to walk to, the tap must add no move and give the other tip instead.
    tapOn(v.needUIChild<Node>("btnGo"));
    EXPECT_EQ(ctrl.moves.size(), 2u);
    app.engine().step(0.1);
    // Checked first, because back() on an empty list is undefined.
    ASSERT_FALSE(test::shownTips(app.viewMgr()).empty());
    EXPECT_EQ(test::shownTips(app.viewMgr()).back().text, _T("TASK_FINDWAY"));
}

TEST_F(CustomTaskViewTest, TwoTapsOnTheTabFoldThePanelAndShowItAgain) {
    auto& v = view();
    Node& tab = v.needUIChild<Node>("pnlTouch");
    // The first tap folds the panel. The view's flag and the node's visibility are both checked,
    // as they could drift apart.
    tapOn(tab);
    EXPECT_FALSE(v.panelShown());
    EXPECT_FALSE(v.needUIChild<Node>("pnlTask").visible());
    // The tab itself must stay tappable while the panel is folded, or it could not be opened
    // again.
    tapOn(tab);
    EXPECT_TRUE(v.needUIChild<Node>("pnlTask").visible());
}

}  // namespace
}  // namespace ondavel
