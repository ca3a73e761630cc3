// The interaction panel, tapped for real: where its talk and task buttons lead for each kind of character, and when
// a task step redraws it.
#include "app/views/component/interact_layout.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "app/views/component/role_play_fakes.h"
#include "engine/io/file_system.h"
#include "engine/scene/sprite.h"
#include "support/app/app_fixture.h"
#include "support/paths.h"
#include "support/touches.h"

namespace ondavel {
namespace {

// World points on the panel as it is laid out at its default place: kTalk hits button 1 and kTask
// hits button 3. Moving either button in the layout means changing these.
constexpr Vec2 kTalk{202, 193};
constexpr Vec2 kTask{50, 134};

class InteractLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The table is written to a scratch folder put at the front of the search path, so it is
        // found before any other file of that name. Id 3 has an empty window name on purpose, and
        // there is no row for id 404.
        const auto root = test::scratchDir();
        std::filesystem::create_directories(root / "config");
        std::ofstream(root / "config/system_ui.json") << R"([
{"id": 1, "uiName": "SHOP_VIEW"},
{"id": 2, "uiName": "MAIL_VIEW"},
{"id": 3, "uiName": ""}
]
)";
        app.engine().files().addSearchPath(root, FileSystem::Place::front);
        // Task 31 belongs to map 2, tasks 32 and 33 to map 1, which the tests treat as the current
        // scene. Task 33 has an empty record, so it is received here yet has nothing to show.
        tasks.infos = {{31, {.name = "east"}}, {32, {.name = "home"}}, {33, {.empty = true}}};
        tasks.receives = {{31, {.receiveMap = 2}}, {32, {.receiveMap = 1}}, {33, {.receiveMap = 1}}};
    }
    // The root owns the panel. Its two callbacks capture the fixture and only record what was
    // asked for, so a tap can be checked without opening a real window.
    InteractLayout& panel() {
        return app.root().add<InteractLayout>(
            InteractLayoutParams{}, tasks, map,
            InteractWindows{
                .openSystem = [this](const std::string& view) { opened.push_back(view); },
                .openDialogue = [this](const RoleMapObject&, DialogueType type) { talks.push_back(type); }});
    }

    test::AppFixture app;
    test::FakeTaskModel tasks;
    test::FakeMapModel map;
    test::FakeNpc npc;
    std::vector<std::string> opened;
    std::vector<DialogueType> talks;
};

TEST_F(InteractLayoutTest, ASystemCharacterOpensTheLastWindowItsPairsName) {
    auto& p = panel();
    npc.carryJobs = RoleMapObject::CARRY_SYSTEM_UI;
    // Id 1 names SHOP_VIEW, {9} is not a pair and is passed over, id 2 names MAIL_VIEW, and id 3
    // has an empty name. The last usable name wins, so MAIL_VIEW opens.
    npc.params = {{1, 10}, {9}, {2, 20}, {3, 30}};
    p.setData(&npc);
    ASSERT_TRUE(p.button(1).visible());
    EXPECT_EQ(p.button(1).name(), "pnlAction_1");
    test::tap(kTalk);
    EXPECT_EQ(opened, std::vector<std::string>{"MAIL_VIEW"});
    EXPECT_FALSE(p.button(2).visible());
    EXPECT_FALSE(p.button(4).visible());

    test::FakeNpc silent;
    silent.carryJobs = RoleMapObject::CARRY_SYSTEM_UI;
    // One id has an empty name and the other has no row, so there is no window to open and the
    // button hides.
    silent.params = {{3, 1}, {404, 1}};
    p.setData(&silent);
    EXPECT_FALSE(p.button(1).visible());
}

TEST_F(InteractLayoutTest, AnyOtherCharacterTalksAndGivesOnlyTheTasksOfThisScene) {
    auto& p = panel();
    tasks.npcTasks[npc.configId] = {31};  // taken on scene 2
    p.setData(&npc);
    test::tap(kTalk);
    EXPECT_EQ(talks, std::vector<DialogueType>{DialogueType::COMMON});
    EXPECT_FALSE(p.button(3).visible());

    // A step for another character changes nothing; one handed in to this one redraws.
    tasks.npcTasks[npc.configId] = {31, 32};
    // The task list already holds 32, a task of this scene, but the step names characters 99 and
    // 98, so the panel does not read the list again. Matching either end of the step is enough, as
    // the next emit shows with submitNpc alone.
    tasks.EVENT_TASK_STEP.emit({.receiveNpc = 99, .submitNpc = 98});
    EXPECT_FALSE(p.button(3).visible());
    tasks.EVENT_TASK_STEP.emit({.receiveNpc = 99, .submitNpc = npc.configId});
    ASSERT_TRUE(p.button(3).visible());
    test::tap(kTask);
    EXPECT_EQ(talks.back(), DialogueType::TASK);

    // Task 33 is the first one of this scene, and its empty record hides the button even though 32
    // behind it would be valid. The old picture stays until setData(nullptr) forces a redraw,
    // because passing the same object again is no change.
    tasks.npcTasks[npc.configId] = {33, 32};  // the first task of this scene has an empty record
    p.setData(&npc);
    EXPECT_TRUE(p.button(3).visible());  // the same object: nothing redrawn
    p.setData(nullptr);                  // none: the current one again
    EXPECT_FALSE(p.button(3).visible());
}

TEST_F(InteractLayoutTest, AThingThatIsNoCharacterLeavesThePanelAsItWas) {
    auto& p = panel();
    p.setData(&npc);
    const auto head = p.portrait().frame();
    test::FakeNpc chest;
    // An item is refused before anything is drawn. Its different head would alter the portrait if
    // it were accepted.
    chest.type = ObjectType::ITEM;
    chest.head = 1;
    p.setData(&chest);
    EXPECT_EQ(p.portrait().frame(), head);
    EXPECT_TRUE(p.button(1).visible());
    // Built without models or windows, the panel stays empty and accepts a character without
    // adding children.
    auto& empty = app.root().add<InteractLayout>();
    empty.setData(&npc);
    EXPECT_EQ(empty.childCount(), 0u);
}

}  // namespace
}  // namespace ondavel
