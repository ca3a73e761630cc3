// List layout as items come and go, and rows copied from a template.
#include "engine/ui/list_view.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/error.h"
#include "engine/engine.h"

namespace ondavel {
namespace {

// Drives a ListView through a real Engine stage and compares item names, lower-left corners and
// inner container size after each change. The helpers build named rows and read the list back in
// item order, so a test can state the whole layout as one expected vector. Y grows upward, so a
// vertical list places its first item at the highest y and later items below it. Each test builds
// its own engine, and its steps depend on the items left by the steps before.
std::unique_ptr<Widget> row(const std::string& name, Size size = {100, 50}) {
    auto w = make<Widget>();
    w->setName(name);
    w->setSize(size);
    return w;
}

std::vector<std::string> names(const ListView& list) {
    std::vector<std::string> out;
    for (const Node* item : list.items()) out.push_back(item->name());
    return out;
}

// Each item's lower-left corner in the inner container.
std::vector<Vec2> corners(const ListView& list) {
    std::vector<Vec2> out;
    for (const Node* item : list.items()) out.emplace_back(item->boundingBox().x, item->boundingBox().y);
    return out;
}

}  // namespace

TEST(ListView, LaysItemsOutAsTheyComeAndGo) {
    // The expected corners come from the view's size: a 100 wide row centred in 200 starts at x
    // 50, the first 50 high row sits at 300 - 50 = 250, and the next at 250 - 10 - 50 = 190.
    Engine engine;
    auto& list = engine.stage().add<ListView>();
    list.setSize(200, 300);
    list.setItemsMargin(10);
    list.setGravity(ListGravity::center);
    list.pushBackItem(row("a"));
    list.pushBackItem(row("b"));
    auto& c = list.pushBackItem(row("c"));
    EXPECT_EQ(corners(list), (std::vector<Vec2>{{50, 250}, {50, 190}, {50, 130}}));

    // The new row fills the width, so centring puts it at x 0. It takes 30 plus a margin of 10,
    // which moves b from 190 to 150 and c from 130 to 90.
    auto& d = list.insertItem(row("d", {200, 30}), 1);
    EXPECT_EQ(names(list), (std::vector<std::string>{"a", "d", "b", "c"}));
    EXPECT_EQ(corners(list), (std::vector<Vec2>{{50, 250}, {0, 210}, {50, 150}, {50, 90}}));
    EXPECT_EQ(list.index(d), 1U);
    // The list is not one of its own items, so the lookup has no index to give.
    EXPECT_EQ(list.index(list), std::nullopt);
    EXPECT_EQ(list.itemAt(3), &c);
    EXPECT_EQ(list.itemAt(4), nullptr);

    list.removeItem(0);
    list.removeItem(9);    // past the end: ignored
    c.removeFromParent();  // taken out behind the list's back
    EXPECT_EQ(names(list), (std::vector<std::string>{"d", "b"}));
    // After the refresh d is first at 300 - 30 = 270 and b follows at 270 - 10 - 50 = 210, with no
    // gap left for a or c.
    list.refreshView();
    EXPECT_EQ(corners(list), (std::vector<Vec2>{{0, 270}, {50, 210}}));

    // Longer than the view: the content grows downward and the list still shows its top.
    for (int i = 0; i < 8; ++i) list.pushBackItem(row("more"));
    // Ten items now: d at 30, b and the eight new rows at 50 each, and nine margins between them,
    // 570 in all.
    EXPECT_EQ(list.innerSize().height, 30 + 9 * 50 + 9 * 10);
    // With the content 570 high in a view of 300, the inner container sits at 300 - 570 = -270,
    // which lines up its top edge with the view's.
    EXPECT_EQ(list.innerPosition().y, 300 - list.innerSize().height);
    EXPECT_EQ(list.items().back()->boundingBox().y, 0);

    list.removeAllItems();
    EXPECT_TRUE(list.items().empty());
    // The item list is empty at once, but the child count and inner size are checked only after a
    // frame. The inner size then falls back to the view's size, not to zero.
    engine.step(0.016);
    EXPECT_EQ(list.inner().childCount(), 0U);
    EXPECT_EQ(list.innerSize(), (Size{200, 300}));
}

TEST(ListView, AHorizontalListRunsFromTheLeft) {
    Engine engine;
    auto& list = engine.stage().add<ListView>(ScrollDirection::horizontal);
    list.setSize(300, 100);
    list.setItemsMargin(5);
    list.pushBackItem(row("a", {80, 40}));
    list.pushBackItem(row("b", {120, 100}));
    // Before any gravity is set, items align to the top: 100 - 40 = 60 for a. The x of b is 80 +
    // 5.
    EXPECT_EQ(corners(list), (std::vector<Vec2>{{0, 60}, {85, 0}}));
    list.setGravity(ListGravity::end);
    EXPECT_EQ(corners(list), (std::vector<Vec2>{{0, 0}, {85, 0}}));
    list.insertItem(row("c", {250, 50}), 0);
    // Three widths and two margins give 460, wider than the view of 300, yet the inner container
    // stays at x 0 and so shows the left end.
    EXPECT_EQ(list.innerSize().width, 250 + 80 + 120 + 10);
    EXPECT_EQ(list.innerPosition().x, 0);
}

TEST(ListView, DefaultItemsAreCopiesOfTheTemplate) {
    Engine engine;
    auto& list = engine.stage().add<ListView>();
    list.setSize(200, 300);
    // Without a template there is nothing to copy, so asking for a default item throws.
    EXPECT_THROW(list.pushBackDefaultItem(), ProgramError);
    auto templ = row("row", {200, 40});
    templ->setTouchEnabled(true);
    templ->onClick([] { FAIL() << "a copy does not take the template's callbacks"; });
    templ->add<Widget>().setName("icon");
    list.setItemTemplate(std::move(templ));
    EXPECT_FALSE(list.itemTemplate()->isRunning());

    auto& first = list.pushBackDefaultItem();
    auto& second = list.pushBackDefaultItem();
    EXPECT_NE(&first, &second);
    ASSERT_NE(first.child("icon"), nullptr);
    EXPECT_NE(first.child("icon"), second.child("icon"));
    // Hiding the icon in one row must leave the other's visible, which shows that children are
    // copied too and not shared.
    first.child("icon")->setVisible(false);
    EXPECT_TRUE(second.child("icon")->visible());
    EXPECT_TRUE(dynamic_cast<Widget&>(second).touchEnabled());
    EXPECT_EQ(corners(list), (std::vector<Vec2>{{0, 260}, {0, 220}}));

    // A copy of the whole list keeps the items in list order.
    list.insertItem(row("top", {200, 40}), 0);
    auto copy = list.cloneAs<ListView>();
    EXPECT_EQ(names(*copy), (std::vector<std::string>{"top", "row", "row"}));
    // The copy can still make default items, so it has a template of its own to work from, and its
    // new row does not reach the original.
    copy->pushBackDefaultItem();
    EXPECT_EQ(copy->itemCount(), 4U);
    EXPECT_EQ(list.itemCount(), 3U);
}

}  // namespace ondavel
