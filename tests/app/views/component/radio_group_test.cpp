// Selection in a group of buttons by real taps, the handlers it calls, the pages it shows, and the two tab windows
// built on it.
#include "app/views/component/radio_group.h"

#include <gtest/gtest.h>

#include "app/views/component/custom_button.h"
#include "app/views/component/custom_tab_view.h"
#include "app/views/component/radio_button.h"
#include "app/views/component/tab_view.h"
#include "engine/core/error.h"
#include "support/app/app_fixture.h"
#include "support/touches.h"

namespace ondavel {
namespace {

using Calls = std::vector<std::pair<int, int>>;

// Fixture that builds groups under the application's root and keeps what their handler was told.
// One `calls` list serves all the groups a test makes, so a second group adds to the same record.
class RadioGroupTest : public ::testing::Test {
protected:
    // The group is owned by the root node and handed back by reference. `selected` counts from 1,
    // and the default direction 1 lays a row. The handler is passed in at construction, so it also
    // hears the first selection.
    RadioGroup& group(std::vector<GroupButtonParams> buttons, int selected = 1, int direction = 1) {
        auto& made =
            app.root().add<RadioGroup>(RadioGroup::Params{.buttons = std::move(buttons),
                                                          .direction = direction,
                                                          .buttonImage = "common/btn_3_normal.png",
                                                          .handler = [this](int n, int o) { calls.emplace_back(n, o); },
                                                          .selectedIndex = selected});
        made.setPosition(100, 100);
        return made;
    }
    // Takes the same 1-based index as the group, while getButtons() counts from 0. The tap goes
    // through world coordinates to the button's centre, so it takes the path of a real touch.
    void tapButton(RadioGroup& g, int index) {
        GroupButton& b = *g.getButtons()[static_cast<size_t>(index) - 1];
        test::tap(b.toWorld({b.size().width / 2, b.size().height / 2}));
    }

    test::AppFixture app;
    // Each pair holds the new index first, then the one before it.
    Calls calls;
};

TEST_F(RadioGroupTest, SelectsByTapAndCallsTheHandlerOncePerChange) {
    auto& g = group({{}, {}, {}}, 2);
    // The starting selection is reported too, with itself as the old index.
    EXPECT_EQ(calls, (Calls{{2, 2}}));
    EXPECT_EQ(g.getSelectedIndex(), 2);
    // A tap on the button already selected is no change, so the handler stays silent.
    tapButton(g, 2);
    EXPECT_EQ(calls.size(), 1U);
    tapButton(g, 3);
    EXPECT_EQ(calls, (Calls{{2, 2}, {3, 2}}));
    EXPECT_EQ(g.getSelectedButton(), g.getButtons()[2]);
    // The selected button is raised above its neighbours and loses its shade; the one left goes
    // back to 0 and is shaded again.
    EXPECT_EQ(g.getButtons()[2]->zOrder(), 1);
    EXPECT_EQ(g.getButtons()[1]->zOrder(), 0);
    auto* shown = dynamic_cast<RadioButton*>(g.getButtons()[2]);
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->shaded());
    EXPECT_TRUE(static_cast<RadioButton*>(g.getButtons()[1])->shaded());
    // With three buttons 4 is out of range. The constructor applies the same check to its starting
    // index.
    EXPECT_THROW(g.setSelectedIndex(4), ProgramError);
    EXPECT_THROW(group({{}}, 2), ProgramError);
}

TEST_F(RadioGroupTest, AnEntrysOwnHandlerTakesThePlaceOfTheGroups) {
    Calls own;
    auto& g = group({{}, {.handler = [&](int n, int o) { own.emplace_back(n, o); }}});
    tapButton(g, 2);
    tapButton(g, 1);
    // The start reports {1, 1} to the group, the tap on 2 goes only to the entry's own handler,
    // and the tap on 1 reports {1, 2} to the group again.
    EXPECT_EQ(own, (Calls{{2, 1}}));
    EXPECT_EQ(calls, (Calls{{1, 1}, {1, 2}}));
}

TEST_F(RadioGroupTest, PagesFollowTheirButtons) {
    auto& g = group({{}, {}, {}});
    auto& first = app.root().add<Node>();
    auto& second = app.root().add<Node>();
    // Pages pair with buttons by position. The call sets their visibility at once, without waiting
    // for a tap.
    g.setPages({&first, &second});
    EXPECT_TRUE(first.visible());
    EXPECT_FALSE(second.visible());
    tapButton(g, 2);
    EXPECT_FALSE(first.visible());
    EXPECT_TRUE(second.visible());
    tapButton(g, 3);  // no page: shows nothing, hides the last
    EXPECT_FALSE(second.visible());
    EXPECT_EQ(g.getButtons()[2]->getPage(), nullptr);
}

TEST_F(RadioGroupTest, LaysARowAndAColumnOutWithTheirGaps) {
    auto& row = group({{}, {}});
    const Size b = row.getButtons()[0]->size();
    // Every button takes its length plus a gap of 4, the last one included: two buttons 100 wide
    // make a row of 208, not 204.
    EXPECT_EQ(row.size(), (Size{2 * (b.width + 4), b.height}));
    EXPECT_EQ(row.getButtons()[1]->worldBox().x - row.getButtons()[0]->worldBox().x, b.width + 4);
    auto& column = group({{}, {}}, 1, RadioGroup::DIRECTION_VERTICAL);
    EXPECT_EQ(column.size(), (Size{b.width, 2 * (b.height + 4)}));
    const Rect top = column.getButtons()[0]->worldBox();
    // World y grows upwards, so the first button of a column touches its upper edge and the spare
    // gap lies below the last.
    EXPECT_FLOAT_EQ(top.y + top.height, column.worldBox().y + column.worldBox().height);
    EXPECT_FLOAT_EQ(top.y - column.getButtons()[1]->worldBox().y, b.height + 4);
}

TEST_F(RadioGroupTest, ACustomTabKeepsItsPressedLookWhileSelected) {
    auto& view = app.root().add<CustomTabView>(CustomTabView::Params{
        .group = {.buttons = {{.text = "a"}, {.normal = "common/btn_1_normal.png", .text = "b"}}}});
    test::run(0.1);
    RadioGroup& tabs = view.getTabGroup();
    auto* first = dynamic_cast<CustomButton*>(tabs.getButtons()[0]);
    auto* second = dynamic_cast<CustomButton*>(tabs.getButtons()[1]);
    // A cast gives null if the group built another kind of button; stopping here keeps the lines
    // below from using it.
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->selected());
    EXPECT_TRUE(first->highlighted());
    const GroupButton& firstTab = *tabs.getButtons()[0];
    EXPECT_EQ(firstTab.data.normal, CustomTabView::TAB_NORMAL);
    EXPECT_EQ(firstTab.data.pressed, CustomTabView::TAB_SELECTED);
    // An entry that names one of its pictures keeps its own.
    EXPECT_EQ(tabs.getButtons()[1]->data.normal, "common/btn_1_normal.png");
    // One named picture turns off both defaults, so the pressed one is left empty rather than
    // filled with TAB_SELECTED.
    EXPECT_TRUE(tabs.getButtons()[1]->data.pressed.empty());
    test::tap(second->toWorld({second->size().width / 2, second->size().height / 2}));
    // The tap has ended by now, so the highlight comes from the selection and not from the finger.
    EXPECT_TRUE(second->highlighted());
    EXPECT_FALSE(first->highlighted());
    EXPECT_EQ(tabs.parent(), &view.getTabColumn());
    // Disabled, it keeps its look, though the group counts it selected.
    first->setEnabled(false);
    tabs.setSelectedIndex(1);
    EXPECT_FALSE(first->selected());
    EXPECT_EQ(tabs.getSelectedIndex(), 1);
}

TEST_F(RadioGroupTest, ATabViewPutsItsRowOverTheShortenedContent) {
    auto& view =
        app.root().add<TabView>(TabView::Params{.popup = {.size = {500, 300}}, .group = {.buttons = {{}, {}}}});
    test::run(0.1);
    const Rect content = view.getContentPanel().worldBox();
    const Rect row = view.getTabGroup().worldBox();
    // The row's height is taken out of the popup's 300: a row 40 high would leave 260 for the
    // content.
    EXPECT_FLOAT_EQ(content.height, 300 - row.height);
    EXPECT_FLOAT_EQ(row.y, content.y + content.height + TabView::TAB_GAP_Y);
    EXPECT_FLOAT_EQ(row.x, content.x + TabView::TAB_INSET_X);
    // Entering again does not shorten it again.
    auto taken = view.detach();
    // Detaching hands over ownership without destroying the view, so the reference `view` still
    // holds, and adding it back makes it enter a second time.
    app.root().addChild(std::move(taken));
    test::run(0.1);
    EXPECT_FLOAT_EQ(view.getContentPanel().size().height, 300 - row.height);
}

}  // namespace
}  // namespace ondavel
