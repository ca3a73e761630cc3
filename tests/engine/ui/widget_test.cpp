// The widget base: clicks, cancels, the enabled state, the observer and propagation to the widgets around.
#include "engine/ui/widget.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/ui/touch_dispatcher.h"

namespace ondavel {
namespace {

using Calls = std::vector<std::string>;

// Goes to the current engine, so a test must have created its Engine first.
void send(TouchPhase phase, Vec2 at, int id = 0) {
    engine().touches().dispatch(TouchEvent{id, phase, at});
}

// Both halves use touch id 0 and the same point, with no move between.
void tap(Vec2 at) {
    send(TouchPhase::began, at);
    send(TouchPhase::ended, at);
}

const char* phaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::began: return "began";
        case TouchPhase::moved: return "moved";
        case TouchPhase::ended: return "ended";
        case TouchPhase::cancelled: return "cancelled";
    }
    // Reached only by a value outside the enum. The switch has no default, so compilers that check
    // this can warn when a phase is added.
    return "?";
}

// With the default rectangle (10, 10) is inside and (300, 10) outside, which the tests rely on. A
// later `onClick` replaces the logging set here.
Widget& button(Node& parent, Calls& calls, Rect r = {0, 0, 100, 50}) {
    auto& w = parent.add<Widget>();
    w.setPosition(r.x, r.y);
    w.setSize(r.width, r.height);
    w.setTouchEnabled(true);
    w.onClick([&calls] { calls.emplace_back("click"); });
    return w;
}

// Writes what it intercepts from the widgets inside it.
class Container : public Widget {
public:
    explicit Container(Calls& calls) : _calls(calls) {}

protected:
    // `sender` is the widget that was touched, not the container next to it, so an outer container
    // also reports the innermost widget by name.
    void interceptTouch(const TouchEvent& e, Widget& sender) override {
        _calls.push_back(name() + " sees " + sender.name() + " " + phaseName(e.phase));
    }

private:
    Calls& _calls;
};

}  // namespace

// A click is decided by where the touch ends, not by how it got there; the highlight follows the
// finger meanwhile.
TEST(Widget, ClickNeedsAnEndInsideThatWasNotCancelled) {
    Engine engine;
    Calls calls;
    auto& w = button(engine.stage(), calls);
    tap({10, 10});
    EXPECT_EQ(calls.size(), 1U);

    send(TouchPhase::began, {10, 10});
    EXPECT_TRUE(w.highlighted());
    send(TouchPhase::moved, {300, 10});
    EXPECT_FALSE(w.highlighted());  // dragged off
    send(TouchPhase::moved, {20, 10});
    EXPECT_TRUE(w.highlighted());  // and back on
    // The widget was still highlighted from the move before, so it is the position of the end
    // itself that denies the click.
    send(TouchPhase::ended, {300, 10});
    EXPECT_EQ(calls.size(), 1U);

    send(TouchPhase::began, {10, 10});
    send(TouchPhase::cancelled, {10, 10});
    EXPECT_FALSE(w.highlighted());
    EXPECT_EQ(calls.size(), 1U);

    // Leaving and coming back does not forfeit the click, as long as the end is inside.
    send(TouchPhase::began, {10, 10});
    send(TouchPhase::moved, {300, 10});
    send(TouchPhase::moved, {20, 10});
    send(TouchPhase::ended, {20, 10});
    EXPECT_EQ(calls.size(), 2U);
}

TEST(Widget, DisabledOrNotTouchEnabledHearsNothing) {
    Engine engine;
    Calls calls;
    auto& w = button(engine.stage(), calls);
    w.onTouch([&](const TouchEvent& e, Widget&) { calls.emplace_back(phaseName(e.phase)); });
    // Each flag is tried with the other one on, so either alone is enough to silence both the
    // touch callback and the click.
    w.setEnabled(false);
    tap({10, 10});
    w.setEnabled(true);
    w.setTouchEnabled(false);
    tap({10, 10});
    EXPECT_TRUE(calls.empty());

    w.setTouchEnabled(true);
    send(TouchPhase::began, {10, 10});
    w.setEnabled(false);  // mid-press: the rest of the touch is not heard
    EXPECT_FALSE(w.highlighted());
    send(TouchPhase::ended, {10, 10});
    // The widget gets neither `ended` nor `cancelled` after being disabled, so a callback that
    // starts something at `began` cannot count on a closing phase here.
    EXPECT_EQ(calls, (Calls{"began"}));
}

TEST(Widget, ACallbackMayRemoveItsWidget) {
    Engine engine;
    Calls calls;
    auto& w = button(engine.stage(), calls);
    Ref<Widget> ref = &w;
    w.onTouch([&](const TouchEvent& e, Widget& self) {
        calls.emplace_back(phaseName(e.phase));
        // The touch callback hears `ended` before the click is decided, and a widget that has left
        // the stage by then does not click.
        if (e.phase == TouchPhase::ended) self.removeFromParent();
    });
    tap({10, 10});
    EXPECT_EQ(calls, (Calls{"began", "ended"}));  // removed before it could click
    engine.step(0.016);
    EXPECT_FALSE(ref);
    tap({10, 10});
    EXPECT_EQ(calls.size(), 2U);

    auto& closer = button(engine.stage(), calls);
    closer.onClick([&] {
        closer.removeFromParent();
        // Clears the very callback that is running, which then still uses its captured `calls`.
        // The widget must therefore keep the function alive until it returns, and itself too after
        // the removal.
        closer.onClick(nullptr);
        calls.emplace_back("closed");
    });
    tap({10, 10});
    EXPECT_EQ(calls.back(), "closed");
}

TEST(Widget, TheObserverSeesEveryEventAfterTheWidget) {
    Engine engine;
    Calls calls;
    auto& w = button(engine.stage(), calls);
    w.setName("btnOk");
    Widget::setTouchObserver(
        [&](const TouchEvent& e, Widget& sender) { calls.push_back(sender.name() + " " + phaseName(e.phase)); });
    tap({10, 10});
    // The observer is shared by all widgets and refers to this test's local log, so it must be
    // cleared before the test ends. The second tap adds only "click", which shows that it is.
    Widget::setTouchObserver(nullptr);
    tap({10, 10});
    // "click" stands before "btnOk ended": the observer is called once the widget has finished
    // with the event, click included.
    EXPECT_EQ(calls, (Calls{"btnOk began", "click", "btnOk ended", "click"}));
}

TEST(Widget, TouchesPropagateToTheWidgetsAroundUnlessTurnedOff) {
    Engine engine;
    Calls calls;
    auto& outer = engine.stage().add<Container>(calls);
    outer.setName("outer");
    auto& inner = outer.add<Container>(calls);
    inner.setName("inner");
    auto& plain = inner.add<Node>();  // not a widget: passed over
    auto& w = button(plain, calls);
    w.setName("btn");
    tap({10, 10});
    // Containers are told from the inside out, and the click comes before either hears of `ended`.
    EXPECT_EQ(calls, (Calls{"inner sees btn began", "outer sees btn began", "click", "inner sees btn ended",
                            "outer sees btn ended"}));

    calls.clear();
    // Turning it off on a container stops the touch after that container: `inner` still sees it,
    // `outer` does not.
    inner.setPropagateTouch(false);
    send(TouchPhase::began, {10, 10});
    EXPECT_EQ(calls, (Calls{"inner sees btn began"}));
    calls.clear();
    // Turned off on the touched widget itself, between `began` and `ended`, it hides the end from
    // both containers while the click still happens.
    w.setPropagateTouch(false);
    send(TouchPhase::ended, {10, 10});
    EXPECT_EQ(calls, (Calls{"click"}));
}

TEST(Widget, SwallowingCanBeTurnedOff) {
    Engine engine;
    Calls calls;
    auto& back = button(engine.stage(), calls);
    back.onClick([&] { calls.emplace_back("back"); });
    auto& front = button(engine.stage(), calls);
    front.onClick([&] { calls.emplace_back("front"); });
    tap({10, 10});
    front.setSwallowTouches(false);
    tap({10, 10});
    // The first tap is swallowed by `front`; the second reaches both, front one first.
    EXPECT_EQ(calls, (Calls{"front", "front", "back"}));
}

TEST(Widget, ACloneHearsTouchesOfItsOwnButNotTheCallbacks) {
    Engine engine;
    Calls calls;
    auto& w = button(engine.stage(), calls);
    auto& copy = engine.stage().add(w.cloneAs<Widget>());
    // Moved clear of the original, which spans x 0 to 100, so each tap can hit only one of the
    // two.
    copy.setPosition(200, 0);
    EXPECT_TRUE(copy.touchEnabled());
    copy.onClick([&] { calls.emplace_back("copy"); });
    tap({210, 10});
    tap({10, 10});
    EXPECT_EQ(calls, (Calls{"copy", "click"}));
    EXPECT_TRUE(copy.cascadeOpacity());
}

}  // namespace ondavel
