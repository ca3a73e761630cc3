// Where the list places its items in each direction, how far it scrolls, and which item a tap picks.
#include "app/views/component/custom_list_view.h"

#include <gtest/gtest.h>

#include "engine/ui/widget.h"
#include "support/app/app_fixture.h"
#include "support/touches.h"

namespace ondavel {
namespace {

std::unique_ptr<Widget> cell(float w, float h) {
    auto item = std::make_unique<Widget>();
    item->setSize(w, h);
    return item;
}

class CustomListViewTest : public ::testing::Test {
protected:
    // Items and margins are set before the view joins the stage, because the layout is done on its
    // first frame there. The frame run at the end makes the positions ready to read.
    CustomListView& list(CustomListView::Params params, const std::vector<Size>& sizes, float mx = 0, float my = 0) {
        auto view = std::make_unique<CustomListView>(params);
        for (Size s : sizes) view->addItem(cell(s.width, s.height));
        view->setItemMargin(mx, my);
        auto& added = app.root().add(std::move(view));
        added.setPosition(100, 100);
        test::run(1.0 / 60);
        return added;
    }
    Vec2 at(const CustomListView& view, size_t i) const { return view.items()[i]->position(); }

    test::AppFixture app;
};

TEST_F(CustomListViewTest, RowsStepByTheLastItemOfTheRowAbove) {
    // Two columns: rows of (50 tall, 30 tall), then (40, 40), then one of 20.
    auto& view = list({.column = 2, .size = {200, 100}, .outerPadding = {4, 6}},
                      {{60, 50}, {60, 30}, {60, 40}, {60, 40}, {60, 20}}, 10, 5);
    // The outer padding is added to the given size once on each axis: 200 + 4 and 100 + 6.
    EXPECT_EQ(view.size(), (Size{204, 106}));
    // Content: 50 + 5 + 40 + 5 + 20 + 5 = 125 tall; the step across is 200 / 2 + 10.
    EXPECT_EQ(view.getContainer().size(), (Size{204, 131}));
    // y points up and an item hangs from its top left corner, so the first row has the highest y:
    // 125 of content less 6 of padding. The second column starts at 4 + 110 = 114.
    EXPECT_EQ(at(view, 0), (Vec2{4, 119}));
    EXPECT_EQ(at(view, 1), (Vec2{114, 119}));
    EXPECT_EQ(at(view, 2), (Vec2{4, 119 - 35}));  // by the second item's 30, not the first's 50
    EXPECT_EQ(at(view, 3), (Vec2{114, 84}));
    // The row above is 40 tall and the margin is 5, hence 45 further down.
    EXPECT_EQ(at(view, 4), (Vec2{4, 84 - 45}));
    EXPECT_EQ(view.items()[0]->anchor(), (Vec2{0, 1}));
}

TEST_F(CustomListViewTest, AShortListStartsAtTheTopOfTheClip) {
    // Three columns in 300 are 100 apart. One row of 40 does not fill the 200 of the clip, so the
    // layout starts from the clip's height instead of the content's.
    auto& view = list({.column = 3, .size = {300, 200}}, {{80, 40}, {80, 40}});
    EXPECT_EQ(at(view, 0), (Vec2{0, 200}));
    EXPECT_EQ(at(view, 1), (Vec2{100, 200}));
    // Items come only before the first frame on the stage.
    view.addItem(cell(80, 40));
    test::run(0.1);
    // The late item was added but never laid out, so it still has its initial position.
    EXPECT_EQ(at(view, 2), (Vec2{0, 0}));
}

TEST_F(CustomListViewTest, SidewaysColumnsStackTopToBottom) {
    auto& view =
        list({.dir = CustomListView::Direction::HORIZONTAL, .column = 2, .size = {100, 120}, .outerPadding = {3, 9}},
             {{50, 40}, {70, 70}, {50, 40}, {50, 40}, {50, 40}}, 6, 4);
    // Sideways, items hang from their top right corner, so each x below is a right edge: the first
    // is 3 of padding + 50 of width = 53.
    EXPECT_EQ(view.items()[0]->anchor(), (Vec2{1, 1}));
    EXPECT_EQ(at(view, 0), (Vec2{53, 120}));
    // One item of 40 and a margin of 4 further down: 120 - 44. The vertical padding of 9 does not
    // move the items.
    EXPECT_EQ(at(view, 1), (Vec2{53, 76}));
    // 53 + 50 + 6 = 109: the 70 wide second item of the first column does not push the next column
    // away.
    EXPECT_EQ(at(view, 2), (Vec2{109, 120}));
    EXPECT_EQ(at(view, 3), (Vec2{109, 76}));
    EXPECT_EQ(at(view, 4), (Vec2{165, 120}));
    // The content ends at the right edge of the last column.
    EXPECT_EQ(view.getContainer().size().width, 165);
}

TEST_F(CustomListViewTest, ScrollingStopsAtEitherEndButNotSideways) {
    // 10 rows of 50 in a clip of 100: the content is 500 tall, shown from its top at y = -400.
    auto& view = list({.size = {100, 100}}, std::vector<Size>(10, Size{100, 50}));
    // The container's y runs from 100 - 500 = -400, where the top of the content shows, up to 0,
    // where its bottom does.
    EXPECT_EQ(view.getContainer().position().y, -400);
    // The arguments are the duration and the distance on each axis. From -400 a move of 1000 would
    // end at 600, but it is held at 0.
    view.scrollView(0.5, 0, 1000);
    test::run(0.6);
    EXPECT_FLOAT_EQ(view.getContainer().position().y, 0);
    view.scrollView(0.5, 0, -150);
    test::run(0.6);
    EXPECT_FLOAT_EQ(view.getContainer().position().y, -150);
    // -150 - 5000 is held at -400.
    view.scrollView(0.5, 0, -5000);
    test::run(0.6);
    EXPECT_FLOAT_EQ(view.getContainer().position().y, -400);
    view.scrollView(0.2, 30, 0);
    test::run(0.3);
    // The width fits the clip exactly, yet the sideways move is not held back.
    EXPECT_FLOAT_EQ(view.getContainer().position().x, 30);
}

TEST_F(CustomListViewTest, ATapPicksTheItemUnderTheFinger) {
    auto& view = list({.column = 2, .size = {200, 100}}, {{100, 50}, {100, 50}, {100, 50}});
    std::vector<Node*> clicked;
    view.setItemClickedHandler([&](Node& item) { clicked.push_back(&item); });
    // Local coordinates start at the bottom left whatever the anchor, so {50, 25} is the middle of
    // a 100 x 50 item.
    test::tap(view.items()[1]->toWorld({50, 25}));
    test::tap(view.items()[2]->toWorld({50, 25}));
    EXPECT_EQ(clicked, (std::vector<Node*>{view.items()[1].get(), view.items()[2].get()}));
    // The index counts from 0, so 2 is the third item.
    EXPECT_EQ(view.selectedIndex(), 2U);
    // A drag picks nothing.
    test::drag(view.items()[0]->toWorld({50, 40}), view.items()[0]->toWorld({50, 0}), 4);
    // The drag began on the first item, and still the count stays at the two taps.
    EXPECT_EQ(clicked.size(), 2U);
}

}  // namespace
}  // namespace ondavel
