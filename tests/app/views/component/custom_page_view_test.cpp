// The endless carousel: its three slots around the page shown as it turns either way, its small forms of one or
// two pages (whose index follows the page shown both ways), a drag's direction, and letting every page go.
#include "app/views/component/custom_page_view.h"

#include <gtest/gtest.h>

#include "engine/ui/widget.h"
#include "support/app/app_fixture.h"
#include "support/touches.h"

namespace ondavel {
namespace {

class CustomPageViewTest : public ::testing::Test {
protected:
    // The view owns the pages; the fixture keeps plain pointers to recognise them by. The handler
    // is set after they are added, so that filling the carousel leaves no entry in the turned
    // list.
    CustomPageView& carousel(int count) {
        auto view = std::make_unique<CustomPageView>(Size{200, 100});
        for (int i = 0; i < count; ++i) pages.push_back(&view->addCustomPage(std::make_unique<Widget>()));
        view->setPageTurnedHandler([this](CustomPageView&, Node& page) { turned.push_back(&page); });
        auto& added = app.root().add(std::move(view));
        added.setPosition(100, 100);
        return added;
    }
    // The pages in the slots, by their 1-based number in the carousel.
    std::vector<int> slots(const CustomPageView& view) const {
        // A page that is not one of the fixture's would come out as the count plus one, since find
        // then returns the end.
        std::vector<int> numbers;
        for (Node* page : view.pages())
            numbers.push_back(static_cast<int>(std::find(pages.begin(), pages.end(), page) - pages.begin()) + 1);
        return numbers;
    }
    // Waits until a turn is finished; the slots are rearranged by then.
    void settle() { test::run(0.5); }

    test::AppFixture app;
    std::vector<Node*> pages;
    std::vector<Node*> turned;
};

TEST_F(CustomPageViewTest, ThreePagesWrapBothWays) {
    auto& view = carousel(3);
    // The slots hold the page before, the page shown and the page after. At page 1 the one before
    // is the last, 3.
    EXPECT_EQ(slots(view), (std::vector<int>{3, 1, 2}));
    // The slot index counts from 0 and is always the middle one at rest, while
    // getCurCustomPageIndex counts the pages from 1.
    EXPECT_EQ(view.currentPageIndex(), 1U);
    view.toNextPage();
    settle();
    EXPECT_EQ(view.getCurCustomPageIndex(), 2U);
    EXPECT_EQ(slots(view), (std::vector<int>{1, 2, 3}));
    view.toNextPage();
    settle();
    EXPECT_EQ(view.getCurCustomPageIndex(), 3U);
    EXPECT_EQ(slots(view), (std::vector<int>{2, 3, 1}));
    // From the last page the next is page 1 again; the step back after it wraps the other way, to
    // page 3.
    view.toNextPage();
    settle();
    EXPECT_EQ(view.getCurCustomPageIndex(), 1U);
    EXPECT_EQ(slots(view), (std::vector<int>{3, 1, 2}));
    view.toPrePage();
    settle();
    EXPECT_EQ(view.getCurCustomPageIndex(), 3U);
    EXPECT_EQ(slots(view), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(view.currentPageIndex(), 1U);
    // The handler gets the page turned to, once for each turn: 2, 3, 1 and then 3.
    EXPECT_EQ(turned, (std::vector<Node*>{pages[1], pages[2], pages[0], pages[2]}));
}

TEST_F(CustomPageViewTest, ADragTurnsTheWayTheFingerWent) {
    auto& view = carousel(4);
    // Only three of the four pages have a slot; page 3 waits outside until a neighbour is shown.
    EXPECT_EQ(slots(view), (std::vector<int>{4, 1, 2}));
    const Vec2 middle = view.toWorld({100, 50});
    // A finger moving right pulls in the page on the left, so page 1 gives way to page 4. 90 of
    // the 200 width is enough to turn.
    test::drag(middle, middle + Vec2{90, 0}, 6);
    settle();
    EXPECT_EQ(view.getCurCustomPageIndex(), 4U);
    EXPECT_EQ(slots(view), (std::vector<int>{3, 4, 1}));
    test::drag(middle, middle - Vec2{90, 0}, 6);
    settle();
    EXPECT_EQ(view.getCurCustomPageIndex(), 1U);
    EXPECT_EQ(slots(view), (std::vector<int>{4, 1, 2}));
    EXPECT_EQ(turned.size(), 2U);
}

TEST_F(CustomPageViewTest, TwoPagesKeepTheirIndexInStepBothWays) {
    auto& view = carousel(2);
    // Two pages get two slots in plain order: with a third, one page would have to stand in two
    // places.
    EXPECT_EQ(slots(view), (std::vector<int>{1, 2}));
    view.toNextPage();
    settle();
    EXPECT_EQ(view.getCurCustomPageIndex(), 2U);
    view.toPrePage();
    settle();
    EXPECT_EQ(view.getCurCustomPageIndex(), 1U);
    EXPECT_EQ(slots(view), (std::vector<int>{1, 2}));
    EXPECT_EQ(turned, (std::vector<Node*>{pages[1], pages[0]}));
}

TEST_F(CustomPageViewTest, LettingEveryPageGoStartsAfresh) {
    auto& view = carousel(5);
    view.toNextPage();
    settle();
    view.removeAllCustomPages();
    // The index and the page list are reset at once; the slots are looked at only after time has
    // passed.
    EXPECT_EQ(view.getCurCustomPageIndex(), 1U);
    EXPECT_TRUE(view.getCustomPages().empty());
    test::run(0.1);
    EXPECT_EQ(view.pageCount(), 0U);
}

TEST_F(CustomPageViewTest, LeavingTheStageLetsThePagesGoAndKeepsTheSlots) {
    auto& view = carousel(4);
    // With no slot, this page is kept alive only by the carousel's own store, so its end shows
    // that the store was let go.
    Ref<Node> outOfSlot = pages[2];  // page 3 has no slot at first
    // detach hands over ownership, so this must stay in scope as long as the reference below is
    // used.
    auto taken = view.detach();
    auto& detached = static_cast<CustomPageView&>(*taken);
    test::run(0.1);
    EXPECT_TRUE(detached.getCustomPages().empty());
    EXPECT_FALSE(outOfSlot);
    // The three pages in slots remain in the view, although its list of carousel pages is empty.
    EXPECT_EQ(detached.pageCount(), 3U);
}

}  // namespace
}  // namespace ondavel
