// Pages that turn both ways by a drag past the threshold or a flick, and spring back from a short one.
#include "engine/ui/page_view.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/ui/list_view.h"
#include "engine/ui/panel.h"
#include "support/touches.h"

namespace ondavel {
namespace {

using test::drag;
using test::run;
using test::touch;

// A slow drag: the finger rests before it lets go, so that only the distance counts.
void slowDrag(Vec2 from, Vec2 to) {
    drag(from, to, 6, 1.0 / 60, false);
    run(0.3);
    touch(TouchPhase::ended, to);
}

}  // namespace

TEST(PageView, TurnsBothWaysBySlowDragsAndFlicks) {
    Engine engine;
    auto& pages = engine.stage().add<PageView>();
    pages.setSize(400, 300);
    pages.addPage(make<Panel>());
    pages.addPage(make<Panel>());
    EXPECT_EQ(pages.pages()[1]->boundingBox(), (Rect{400, 0, 400, 300}));
    std::vector<size_t> turns;
    pages.onPageTurn([&](size_t index) { turns.push_back(index); });

    struct Step {
        const char* what;
        std::function<void()> gesture;
        size_t page;
    };
    const float shortDrag = 400 * PageView::kTurnShare - 20;
    const float longDrag = 400 * PageView::kTurnShare + 20;
    const std::vector<Step> steps = {
        {"a short drag springs back", [&] { slowDrag({300, 150}, {300 - shortDrag, 150}); }, 0},
        {"past the first page", [&] { slowDrag({100, 150}, {300, 150}); }, 0},
        {"a long drag turns to the next", [&] { slowDrag({300, 150}, {300 - longDrag, 150}); }, 1},
        {"past the last page", [&] { slowDrag({300, 150}, {50, 150}); }, 1},
        {"a long drag turns back", [&] { slowDrag({100, 150}, {100 + longDrag, 150}); }, 0},
        {"a short flick turns to the next", [&] { drag({300, 150}, {260, 150}, 2); }, 1},
        {"a short flick turns back", [&] { drag({100, 150}, {140, 150}, 2); }, 0},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.gesture();
        run(1);
        EXPECT_EQ(pages.currentPageIndex(), step.page);
        EXPECT_EQ(pages.innerPosition(), Vec2(-400.0F * static_cast<float>(step.page), 0));
    }
    EXPECT_EQ(turns, (std::vector<size_t>{1, 0, 1, 0}));

    pages.scrollToPage(7);  // past the end: the last page
    run(1);
    EXPECT_EQ(pages.currentPageIndex(), 1U);
    EXPECT_EQ(pages.innerPosition(), Vec2(-400, 0));
    pages.removePage(0);
    EXPECT_EQ(pages.currentPageIndex(), 0U);
    EXPECT_EQ(pages.innerPosition(), Vec2(0, 0));
}

TEST(PageView, ListsOnItsPagesKeepTheirDragsAndLeaveItSideways) {
    Engine engine;
    auto& pages = engine.stage().add<PageView>();
    pages.setSize(400, 300);
    auto& list = pages.addPage(make<ListView>());
    pages.addPage(make<Panel>());
    list.setItemsMargin(20);  // rows at 250..300, 180..230, ...
    for (int i = 0; i < 20; ++i) {
        auto& row = list.pushBackItem(make<Widget>());
        row.setSize(400, 50);
        row.setTouchEnabled(true);
    }
    const float top = list.innerPosition().y;

    // Between two rows, up the list, then drifting sideways in the same touch: the list keeps it.
    touch(TouchPhase::began, {200, 240});
    for (const Vec2 at : {Vec2{200, 255}, Vec2{200, 270}, Vec2{185, 285}, Vec2{170, 300}, Vec2{155, 315}}) {
        engine.step(1.0 / 60);
        touch(TouchPhase::moved, at);
    }
    touch(TouchPhase::ended, {155, 315});
    run(1);
    EXPECT_GT(list.innerPosition().y, top + 50);
    EXPECT_EQ(pages.currentPageIndex(), 0U);

    // Sideways from a row, and from between the rows: the page turns, and back.
    list.jumpToTop();
    drag({300, 275}, {150, 275}, 4);
    run(1);
    EXPECT_EQ(pages.currentPageIndex(), 1U);
    pages.scrollToPage(0, 0);
    drag({300, 240}, {150, 240}, 4);
    run(1);
    EXPECT_EQ(pages.currentPageIndex(), 1U);
}

}  // namespace ondavel
