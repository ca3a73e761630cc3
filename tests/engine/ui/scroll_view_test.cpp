// Dragging, gliding, bouncing, timed scrolls, the wheel, and the drag that takes a touch from a button inside.
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/ui/touch_dispatcher.h"
#include "support/touches.h"

namespace ondavel {
namespace {

using test::drag;
using test::run;
using test::touch;

// A vertical view of 200x300 at (100, 100) onto 1000 units of content, showing its top.
ScrollView& tallView(Engine& engine) {
    auto& view = engine.stage().add<ScrollView>();
    view.setPosition(100, 100);
    view.setSize(200, 300);
    view.setInnerSize({200, 1000});
    return view;
}

}  // namespace

TEST(ScrollView, StartsAtTheTopAndMapsPercents) {
    Engine engine;
    auto& view = tallView(engine);
    EXPECT_EQ(view.innerPosition(), Vec2(0, -700));
    view.jumpToPercent(50);
    EXPECT_EQ(view.innerPosition(), Vec2(0, -350));
    EXPECT_FLOAT_EQ(view.scrolledPercent().y, 50);
    view.jumpToPercent(std::nanf(""));
    EXPECT_EQ(view.innerPosition(), Vec2(0, -350));
    view.jumpToBottom();
    EXPECT_EQ(view.innerPosition(), Vec2(0, 0));
    view.setInnerSize({200, 500});  // the top edge stays, within the ends
    EXPECT_EQ(view.innerPosition(), Vec2(0, 0));
    view.setInnerSize({50, 50});  // never smaller than the view
    EXPECT_EQ(view.innerSize(), (Size{200, 300}));

    view.setDirection(ScrollDirection::horizontal);
    view.setInnerSize({800, 300});
    view.jumpToRight();
    EXPECT_EQ(view.innerPosition(), Vec2(-600, 0));
    EXPECT_FLOAT_EQ(view.scrolledPercent().x, 100);
    view.scrollToLeft(0.5);
    run(0.25);
    EXPECT_GT(view.innerPosition().x, -300);  // more than half way at half time: it slows toward the end
    EXPECT_LT(view.innerPosition().x, 0);
    run(0.3);
    EXPECT_EQ(view.innerPosition(), Vec2(0, 0));
    EXPECT_FALSE(view.autoScrolling());
}

TEST(ScrollView, ADragAlongItCancelsTheTapOfAWidgetInside) {
    Engine engine;
    auto& view = tallView(engine);
    auto& button = view.inner().add<Widget>();
    button.setTouchEnabled(true);
    button.setPosition(0, 900);  // on screen at (100..300, 300..350)
    button.setSize(200, 50);
    std::vector<std::string> calls;
    button.onClick([&] { calls.emplace_back("click"); });
    button.onTouch([&](const TouchEvent& e, Widget&) {
        if (e.phase == TouchPhase::cancelled) calls.emplace_back("cancelled");
    });

    drag({150, 320}, {150, 325}, 2);  // within the threshold: still a tap
    EXPECT_EQ(calls, (std::vector<std::string>{"click"}));
    drag({150, 320}, {200, 320}, 3);  // across the direction: still a tap
    EXPECT_EQ(calls, (std::vector<std::string>{"click", "click"}));
    EXPECT_EQ(view.innerPosition(), Vec2(0, -700));

    drag({150, 320}, {150, 340}, 4, 1.0 / 60, false);
    EXPECT_EQ(calls.back(), "cancelled");
    EXPECT_FALSE(button.highlighted());
    const float dragged = view.innerPosition().y;
    EXPECT_GT(dragged, -700);
    touch(TouchPhase::moved, {150, 360});  // the view has the touch now
    EXPECT_FLOAT_EQ(view.innerPosition().y, dragged + 20);
    touch(TouchPhase::ended, {150, 360});
    EXPECT_EQ(calls, (std::vector<std::string>{"click", "click", "cancelled"}));
    EXPECT_EQ(engine.touches().activeTouches(), 0U);
}

TEST(ScrollView, GlidesAndBouncesBackToRestWithinItsEnds) {
    struct Case {
        const char* what;
        bool bounce;
        bool towardBottom;
    };
    for (const Case c :
         {Case{"to the bottom, bouncing", true, true}, Case{"to the top, bouncing", true, false},
          Case{"to the bottom, stopping dead", false, true}, Case{"to the top, stopping dead", false, false}}) {
        SCOPED_TRACE(c.what);
        Engine engine;
        auto& view = tallView(engine);
        if (!c.towardBottom) view.jumpToBottom();
        view.setBounceEnabled(c.bounce);
        float furthest = 0;  // how far past an end it went
        std::vector<ScrollEvent> ends;
        view.onScroll([&](ScrollEvent e) {
            const float y = view.innerPosition().y;
            furthest = std::max({furthest, y, -700 - y});
            if (e != ScrollEvent::scrolling) ends.push_back(e);
        });
        // A quick flick of 250 units in five frames: fast enough to carry past the end.
        const Vec2 from{150, c.towardBottom ? 150.0F : 400.0F};
        drag(from, from + Vec2{0, c.towardBottom ? 250.0F : -250.0F}, 5);
        EXPECT_TRUE(view.autoScrolling());
        run(5);
        EXPECT_FALSE(view.autoScrolling());
        EXPECT_EQ(view.innerPosition(), Vec2(0, c.towardBottom ? 0 : -700));
        EXPECT_EQ(ends, (std::vector{c.towardBottom ? ScrollEvent::reachedBottom : ScrollEvent::reachedTop}));
        if (c.bounce)
            EXPECT_GT(furthest, 10);
        else
            EXPECT_EQ(furthest, 0);
    }
}

TEST(ScrollView, ADragThatStopsBeforeLettingGoDoesNotGlide) {
    Engine engine;
    auto& view = tallView(engine);
    view.jumpToPercent(50);
    drag({150, 200}, {150, 300}, 5, 1.0 / 60, false);
    run(0.3);  // held still
    touch(TouchPhase::ended, {150, 300});
    const Vec2 there = view.innerPosition();
    run(1);
    EXPECT_EQ(view.innerPosition(), there);

    view.setInertiaEnabled(false);
    drag({150, 200}, {150, 300}, 5);
    const Vec2 thrown = view.innerPosition();
    run(1);
    EXPECT_EQ(view.innerPosition(), thrown);
}

TEST(ScrollView, TheWheelScrollsUntilAnEndThenGoesOnBehind) {
    Engine engine;
    auto& behind = engine.stage().add(make<ScrollView>(), -1);
    behind.setSize(1024, 576);
    behind.setInnerSize({1024, 2000});
    auto& view = tallView(engine);
    engine.touches().dispatch(WheelEvent{{150, 200}, 1});  // toward the top, which it shows already
    EXPECT_EQ(view.innerPosition(), Vec2(0, -700));
    EXPECT_EQ(behind.innerPosition(), Vec2(0, -1424));
    engine.touches().dispatch(WheelEvent{{150, 200}, -2});
    EXPECT_EQ(view.innerPosition(), Vec2(0, -700 + 2 * ScrollView::kWheelStep));
    view.jumpToBottom();
    engine.touches().dispatch(WheelEvent{{150, 200}, -1});
    EXPECT_EQ(behind.innerPosition(), Vec2(0, -1424 + ScrollView::kWheelStep));
}

TEST(ScrollView, WithoutBounceADragStopsAtTheEnds) {
    Engine engine;
    auto& view = tallView(engine);
    view.setBounceEnabled(false);
    drag({150, 300}, {150, 100}, 4, 1.0 / 60, false);  // pulls the top down past the end
    EXPECT_EQ(view.innerPosition(), Vec2(0, -700));
    touch(TouchPhase::ended, {150, 100});

    view.setBounceEnabled(true);
    drag({150, 300}, {150, 100}, 4, 1.0 / 60, false);
    EXPECT_LT(view.innerPosition().y, -700);
    EXPECT_GE(view.innerPosition().y, -700 - 150);  // reluctantly, and at most half the view
    touch(TouchPhase::ended, {150, 100});
    run(3);
    EXPECT_EQ(view.innerPosition(), Vec2(0, -700));
}

}  // namespace ondavel
