// The how-to-play popup by real taps, over the shipped rule table.
#include "app/views/help/play_guide_view.h"

#include <fstream>

#include <gtest/gtest.h>

#include "app/ctrls/login_ctrl.h"
#include "app/views/help/help_view.h"
#include "engine/io/file_system.h"
#include "engine/ui/image_view.h"
#include "engine/ui/list_view.h"
#include "engine/ui/page_view.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "support/app/app_fixture.h"
#include "support/app/screen.h"
#include "support/app/shots.h"
#include "support/paths.h"
#include "support/touches.h"

namespace ondavel::test {
namespace {

// Opens the play guide and the help pages inside a running application and checks them as a player
// would meet them. gtest builds a fresh fixture object for each test, so open views, switches and
// search paths are set up anew every time. A test shows the view through the view manager, lets
// time pass with run, taps nodes found by name and then reads texts, positions and visibility back
// from the node tree. Taps and drags are followed by run wherever the view needs time to move or
// close before it is read.
class PlayGuideViewTest : public ::testing::Test {
protected:
    // The cast is unchecked: it holds only as long as PLAY_GUIDE_VIEW creates a PlayGuideView. The
    // half second runs before the caller taps or takes a picture.
    PlayGuideView& open() {
        auto& view = static_cast<PlayGuideView&>(fixture.viewMgr().show(PLAY_GUIDE_VIEW));
        run(0.5);
        return view;
    }
    // Here true means hidden. The status is built from scratch on each call, so it replaces the
    // earlier set of switches instead of adding to it.
    void switchOff(std::initializer_list<const char*> keys) {
        FuncStatus status;
        for (const char* key : keys) status.set(key, true);
        ctrls().get<LoginCtrl>().getModel().setFuncStatus(status);
    }
    // Reads the names from the list nodes in display order, so a comparison covers both which
    // entries are there and their order. A txtName that is not a Text throws std::bad_cast and
    // fails the test.
    std::vector<std::string> names(PlayGuideView& view) {
        std::vector<std::string> out;
        for (Node* item : part<ListView>(view, "listPlay").items())
            out.push_back(dynamic_cast<Text&>(*ViewBase::seekChild(item, "txtName")).text());
        return out;
    }
    // Tabs count from 1, as their node names do: tab 2 is "tabItem2".
    bool marked(PlayGuideView& view, int tab) {
        return ViewBase::seekChild(&part(view, "tabItem" + std::to_string(tab)), "imgSelected")->visible();
    }
    void tapTab(PlayGuideView& view, int tab) { tapOn(part(view, "tabItem" + std::to_string(tab))); }

    AppFixture fixture;
    Shots shots;
};

TEST_F(PlayGuideViewTest, TabsShowTheSpecialListTheSkillsAndTheFishGrid) {
    PlayGuideView& view = open();
    shots.shoot("play_guide_special", {97, 50, 830, 420});
    EXPECT_EQ(view.currentTab(), 1);
    EXPECT_TRUE(marked(view, 1));
    EXPECT_EQ(view.getTxtTitle()->text(), _T("PLAY_GUIDE_SPECIAL_TITLE"));
    const std::vector<std::string> special = {"夺宝活动", "兑换商城", "开宝箱",   "结合鱼",
                                              "三元四喜", "同类炸弹", "局部炸弹", "全屏炸弹"};
    EXPECT_EQ(names(view), special);
    Node* first = part<ListView>(view, "listPlay").items().front();
    // With start 0, rfind can match only at the very beginning, so 0 means the text starts with
    // the label and a label further in gives npos.
    EXPECT_EQ(dynamic_cast<Text&>(*ViewBase::seekChild(first, "txtDesc")).text().rfind("描述:", 0), 0U);

    tapTab(view, 2);
    EXPECT_EQ(view.currentTab(), 2);
    EXPECT_TRUE(marked(view, 2));
    EXPECT_FALSE(marked(view, 1));
    EXPECT_EQ(view.getTxtTitle()->text(), _T("PLAY_GUIDE_SKILL_TITLE"));
    EXPECT_EQ(names(view), (std::vector<std::string>{"瞄准", "自动发炮"}));

    tapTab(view, 3);
    run(0.3);
    shots.shoot("play_guide_rate", {97, 50, 830, 420});
    EXPECT_EQ(view.getTxtTitle()->text(), _T("PLAY_GUIDE_RATE_TITLE"));
    EXPECT_FALSE(part(view, "listPlay").visible());
    auto& grid = part<ScrollView>(view, "svwRate");
    ASSERT_TRUE(grid.visible());
    // 30 fish in six full rows of five, the first row at the top.
    EXPECT_EQ(grid.innerSize(), (Size{750, 1020}));
    std::vector<Node*> cells;
    // Hidden children are left out, so an index into cells is the place of a fish among those
    // shown.
    for (const auto& child : grid.inner().children())
        if (child->visible()) cells.push_back(child.get());
    // Stops the test here on a wrong count, because the lines below index into cells.
    ASSERT_EQ(cells.size(), 30U);
    // Cells are 150 wide (750 / 5) and 170 high (1020 / 6), with an offset of 20, and y grows
    // upwards. Cell 0 is at y = 1020 - 170 + 20 = 870. Cell 6 is in the second row and column: 20
    // + 150 = 170 and 870 - 170 = 700. Cell 29 ends at 20 + 4 * 150 = 620 and 870 - 5 * 170 = 20.
    EXPECT_EQ(cells.front()->position(), (Vec2{20, 870}));
    EXPECT_EQ(cells[6]->position(), (Vec2{170, 700}));
    EXPECT_EQ(cells.back()->position(), (Vec2{620, 20}));
    EXPECT_EQ(dynamic_cast<Text&>(*ViewBase::seekChild(cells.front(), "txtName")).text(), "2");
    EXPECT_EQ(dynamic_cast<Text&>(*ViewBase::seekChild(cells.back(), "txtName")).text(), "组合鱼");
    EXPECT_FLOAT_EQ(ViewBase::seekChild(cells.front(), "imgFish")->rotation(), -90);

    // The current tab again changes nothing.
    tapTab(view, 3);
    EXPECT_EQ(view.currentTab(), 3);
    EXPECT_TRUE(marked(view, 3));
    EXPECT_TRUE(grid.visible());
}

TEST_F(PlayGuideViewTest, SetSwitchesHideTheirEntriesFromTheNextSwitchToTheList) {
    PlayGuideView& view = open();
    EXPECT_EQ(names(view).size(), 8U);
    // A switch the table does not name hides nothing; the table's own drop their entries at the next rebuild.
    switchOff({"fund", "exchange", "box", "arena"});
    EXPECT_EQ(names(view).size(), 8U);
    // The way back to the first tab has to go through another one, since a tap on the current tab
    // rebuilds nothing.
    tapTab(view, 2);
    EXPECT_EQ(names(view).size(), 2U);
    tapTab(view, 1);
    EXPECT_EQ(names(view), (std::vector<std::string>{"结合鱼", "三元四喜", "同类炸弹", "局部炸弹", "全屏炸弹"}));
}

TEST_F(PlayGuideViewTest, AShortLastRowOfTheGridSitsAtTheBottomLeft) {
    const auto folder = scratchDir();
    std::filesystem::create_directories(folder / "config");
    std::ofstream table(folder / "config/rule.json");
    table << "[";
    // Type 3 puts the entries on the third tab, and the comma goes before every entry but the
    // first to keep the array valid JSON.
    for (int id = 1; id <= 6; ++id)
        table << (id > 1 ? "," : "") << R"({"id": )" << id
              << R"(, "name": "", "type": 3, "icon": "icon/fish_01", "content": ")" << id << R"(", "params": {}})";
    table << "]";
    // The stream lives until the end of the test, so without this close the table could still sit
    // in its buffer when the popup reads the file.
    table.close();
    // In front, this config/rule.json is found before the shipped one of the same name. It has to
    // be in place before the popup opens.
    fixture.engine().files().addSearchPath(folder, FileSystem::Place::front);

    PlayGuideView& view = open();
    view.selectTab(3);
    auto& grid = part<ScrollView>(view, "svwRate");
    std::vector<Node*> cells;
    for (const auto& child : grid.inner().children())
        if (child->visible()) cells.push_back(child.get());
    ASSERT_EQ(cells.size(), 6U);
    // Six fish need two rows of 170: the first stands at 170 + 20 = 190, the second at 20. Cell 5
    // starts the second row, so it is back at x = 20.
    EXPECT_EQ(cells[0]->position(), (Vec2{20, 190}));
    EXPECT_EQ(cells[4]->position(), (Vec2{620, 190}));
    EXPECT_EQ(cells[5]->position(), (Vec2{20, 20}));
    // Without a rotation or a scale the fish stands as drawn.
    EXPECT_FLOAT_EQ(ViewBase::seekChild(cells[5], "imgFish")->rotation(), 0);
}

TEST_F(PlayGuideViewTest, ATouchOutsideTheFrameClosesIt) {
    open();
    tap({20, 20});
    run(0.1);
    EXPECT_FALSE(fixture.viewMgr().isOpen(PLAY_GUIDE_VIEW));
}

class HelpViewTest : public ::testing::Test {
protected:
    HelpView& open(HelpViewParams params = {}) {
        auto& view = static_cast<HelpView&>(fixture.viewMgr().show(HELP_VIEW, params));
        run(0.1);
        return view;
    }

    AppFixture fixture;
    Shots shots;
};

TEST_F(HelpViewTest, NextTurnsThePagesAndHidesOnTheLast) {
    int closed = 0;
    HelpView& view = open({.callback = [&] { ++closed; }});
    shots.shoot("help_first");
    auto& pages = part<PageView>(view, "pageHelp");
    // Two pages are the least the test can work with: pageCount() is unsigned, and with one page
    // the pageCount() - 2 below would wrap to a huge number.
    ASSERT_GE(pages.pageCount(), 2U);
    EXPECT_TRUE(part(view, "btnExit").visible());
    EXPECT_FALSE(part(view, "btnStart").visible());

    // Pages count from 0, so the first tap on Next must lead to page 1, whose picture is named
    // help_page_2.
    for (size_t page = 1; page < pages.pageCount(); ++page) {
        ASSERT_TRUE(part(view, "btnNext").visible());
        tapOn(part(view, "btnNext"));
        run(0.5);
        EXPECT_EQ(view.currentPage(), page);
        shots.shoot("help_page_" + std::to_string(page + 1));
    }
    EXPECT_FALSE(part(view, "btnNext").visible());
    // Dragging back a page brings Next again.
    drag({300, 300}, {800, 300}, 10);
    run(0.5);
    // The last page is pageCount() - 1, so one page back from it is pageCount() - 2: with four
    // pages, from 3 to 2.
    EXPECT_EQ(view.currentPage(), pages.pageCount() - 2);
    EXPECT_TRUE(part(view, "btnNext").visible());

    tapOn(part(view, "btnExit"));
    run(0.1);
    EXPECT_FALSE(fixture.viewMgr().isOpen(HELP_VIEW));
    EXPECT_EQ(closed, 1);
}

TEST_F(HelpViewTest, TheGuideLeavesByStartAndRunsTheCallbackAfterTheClose) {
    // Starts as true so that a callback that never runs fails the last check too, just like one
    // that runs while the view is still open.
    bool openAtCallback = true;
    HelpView& view = open({.callback = [&] { openAtCallback = fixture.viewMgr().isOpen(HELP_VIEW); }, .isGuide = true});
    EXPECT_FALSE(part(view, "btnExit").visible());
    ASSERT_TRUE(part(view, "btnStart").visible());
    EXPECT_EQ(dynamic_cast<Text&>(*ViewBase::seekChild(&part(view, "btnStart"), "txtBtn")).text(),
              _T("LOGIN_START_GAME"));
    run(1);
    tapOn(part(view, "btnStart"));
    run(0.1);
    EXPECT_FALSE(openAtCallback);
}

}  // namespace
}  // namespace ondavel::test
