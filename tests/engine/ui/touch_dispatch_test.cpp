// Which listeners a touch reaches, in what order, and what they may do to the scene while it is being dispatched.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/ui/key_dispatcher.h"
#include "engine/ui/touch_dispatcher.h"
#include "engine/ui/widget.h"

namespace ondavel {
namespace {

using Calls = std::vector<std::string>;

// Takes the id last so that single-finger tests can leave it at 0; TouchEvent itself wants id,
// phase, position in that order.
TouchEvent touch(TouchPhase phase, Vec2 at, int id = 0) {
    return {id, phase, at};
}

// Listens on `node`, writing "<name> <phase>" for each phase it hears.
TouchListener& record(Node& node, const std::string& name, Calls& log, Claim claim = Claim::swallow) {
    // `name` is copied because the listener outlives this call and callers often pass a temporary
    // made from a literal. `log` is held by reference, so the caller's vector must still exist at
    // every later dispatch.
    auto note = [&log, name](const char* what) { log.push_back(name + " " + what); };
    // The `began` handler has to answer whether it takes the touch: the comma expression logs
    // first and then yields true, so a recorded listener accepts every touch offered to it. With
    // the default claim it also keeps the touch from anything behind. The listener goes to the
    // current engine, so an Engine must be alive when this is called.
    return engine().touches().listen(node,
                                     {.began = [note](const TouchEvent&) { return note("began"), true; },
                                      .moved = [note](const TouchEvent&) { note("moved"); },
                                      .ended = [note](const TouchEvent&) { note("ended"); },
                                      .cancelled = [note](const TouchEvent&) { note("cancelled"); }},
                                     claim);
}

// The rectangle is relative to `parent`, and siblings of equal z are hit in reverse order of
// adding, so the order of calls to this helper is part of each test. The parent holds the node;
// the reference is good only while the node lives.
Node& box(Node& parent, const std::string& name, Rect r, int z = 0) {
    auto& node = parent.add(make<Node>(), z);
    node.setName(name);
    node.setPosition(r.x, r.y);
    node.setSize(r.width, r.height);
    return node;
}

// One row of the table below: `build` fills an empty stage, a single `began` is sent at `at`, and
// the log must equal `began` exactly. A listener that should stay silent is therefore checked
// simply by being absent from the list.
struct Scene {
    const char* what;
    std::function<void(Node& stage, Calls& log)> build;
    Vec2 at;
    Calls began;  // who hears `began`, in order
};

}  // namespace

// Hit order is the reverse of drawing order: what is seen on top is asked first. Most scenes put a
// silent candidate in front of a recorded one, so that a wrong hit would swallow the touch and
// change the log.
TEST(TouchDispatch, OrderSwallowingAndWhatCannotBeHit) {
    const Rect whole{0, 0, 100, 100};
    const std::vector<Scene> scenes = {
        {"a later sibling is in front and swallows",
         [&](Node& s, Calls& log) {
             // Both have z 0 and cover the point, so only the order of adding decides. `b`
             // swallows by default, and `a` never hears of the touch.
             record(box(s, "a", whole, 0), "a", log);
             record(box(s, "b", whole, 0), "b", log);
         },
         {50, 50},
         {"b began"}},
        {"a shared claim goes on behind",
         [&](Node& s, Calls& log) {
             record(box(s, "a", whole), "a", log);
             // Only `b` needs to share. `a` still swallows, but nothing lies behind it.
             record(box(s, "b", whole), "b", log, Claim::share);
         },
         {50, 50},
         {"b began", "a began"}},
        {"a higher z is in front of a later sibling",
         [&](Node& s, Calls& log) {
             // The z values run against the order of adding: by order alone `b` would come first.
             // Both share, so the log shows the whole order and not just the winner.
             record(box(s, "a", whole, 2), "a", log, Claim::share);
             record(box(s, "b", whole, 1), "b", log, Claim::share);
         },
         {50, 50},
         {"a began", "b began"}},
        {"a child before its parent, a negative z child behind it",
         [&](Node& s, Calls& log) {
             // Children with z 0 or more lie in front of their parent and those below 0 behind it,
             // so the parent is asked between its two children. All three share to make that
             // visible.
             auto& parent = box(s, "parent", whole);
             record(parent, "parent", log, Claim::share);
             record(box(parent, "front", whole), "front", log, Claim::share);
             record(box(parent, "back", whole, -1), "back", log, Claim::share);
         },
         {50, 50},
         {"front began", "parent began", "back began"}},
        {"a point that misses",
         [&](Node& s, Calls& log) {
             // The point (50, 50) is outside the 10x10 box of `a`. `b` shares, so it is the miss,
             // not a swallow, that keeps `a` out of the log.
             record(box(s, "a", {0, 0, 10, 10}), "a", log);
             record(box(s, "b", whole), "b", log, Claim::share);
         },
         {50, 50},
         {"b began"}},
        {"an invisible node, and the children of one",
         [&](Node& s, Calls& log) {
             // Two ways to be unseen: `child` is visible itself but has a hidden parent, while
             // `self` is hidden directly. Either would swallow the touch if hit, so `under`, at z
             // -1, hears it only when both are skipped.
             auto& hidden = box(s, "hidden", whole);
             record(box(hidden, "child", whole), "child", log);
             hidden.setVisible(false);
             auto& self = box(s, "self", whole);
             record(self, "self", log);
             self.setVisible(false);
             record(box(s, "under", whole, -1), "under", log);
         },
         {50, 50},
         {"under began"}},
        {"a clipping parent hides what lies outside its box",
         [&](Node& s, Calls& log) {
             // The point (80, 80) is inside the 200x200 child but outside the 50x50 parent.
             // Without clipping, `wide` would be in front and swallow it.
             auto& clip = box(s, "clip", {0, 0, 50, 50});
             clip.setClipsChildren(true);
             record(box(clip, "wide", {0, 0, 200, 200}), "wide", log);
             record(box(s, "under", {0, 0, 200, 200}, -1), "under", log);
         },
         {80, 80},
         {"under began"}},
        {"inside a clipping parent",
         [&](Node& s, Calls& log) {
             // The counterpart of the scene before: (20, 20) is inside both boxes, so clipping
             // must not cost the child its touch.
             auto& clip = box(s, "clip", {0, 0, 50, 50});
             clip.setClipsChildren(true);
             record(box(clip, "wide", {0, 0, 200, 200}), "wide", log);
         },
         {20, 20},
         {"wide began"}},
        {"a declined touch goes on",
         [&](Node& s, Calls& log) {
             record(box(s, "a", whole), "a", log);
             // Returning false means this listener does not take the touch, so the search carries
             // on to `a` although `b` was hit first.
             engine().touches().listen(box(s, "b", whole), {.began = [&](const TouchEvent&) {
                                           log.emplace_back("b declines");
                                           return false;
                                       }});
         },
         {50, 50},
         {"b declines", "a began"}},
        {"a disabled listener",
         [&](Node& s, Calls& log) {
             record(box(s, "a", whole), "a", log);
             // `b` would be asked first and swallow; disabling its listener, with the node left
             // visible and in place, makes the touch pass through.
             record(box(s, "b", whole), "b", log).setEnabled(false);
         },
         {50, 50},
         {"a began"}},
        {"widgets that are not touch-enabled or not enabled",
         [&](Node& s, Calls& log) {
             record(box(s, "a", whole), "a", log);
             // The recorder is an extra listener put on the widget's node, not the widget's own.
             // It stays silent too, so a widget's state governs every listener on it that this
             // scene adds. `plain` is left as constructed, without touch enabled.
             auto& plain = s.add<Widget>();
             plain.setSize(100, 100);
             record(plain, "plain", log);
             auto& disabled = s.add<Widget>();
             disabled.setSize(100, 100);
             // Touch is enabled here so that the enabled state alone is what keeps this widget
             // silent.
             disabled.setTouchEnabled(true);
             disabled.setEnabled(false);
             record(disabled, "disabled", log);
         },
         {50, 50},
         {"a began"}},
    };
    for (const auto& scene : scenes) {
        SCOPED_TRACE(scene.what);
        // Each scene gets its own engine, so no node, listener or held touch leaks into the next.
        // It has to exist before `build` runs, because `record` looks up the current engine.
        Engine engine;
        Calls log;
        scene.build(engine.stage(), log);
        engine.touches().dispatch(touch(TouchPhase::began, scene.at));
        EXPECT_EQ(log, scene.began);
    }
}

// A position chooses listeners only at `began`. After that the touch id decides who hears, so two
// fingers can be down at once without mixing.
TEST(TouchDispatch, LaterPhasesGoToTheHoldersOfEachTouch) {
    Engine engine;
    Calls log;
    record(box(engine.stage(), "left", {0, 0, 50, 50}), "left", log);
    record(box(engine.stage(), "right", {50, 0, 50, 50}), "right", log);
    engine.touches().dispatch(touch(TouchPhase::began, {10, 10}, 0));
    engine.touches().dispatch(touch(TouchPhase::began, {60, 10}, 1));
    // At x 70 the touch is over `right`, which spans 50 to 100, yet `left` hears the move and the
    // end because it accepted touch 0.
    engine.touches().dispatch(touch(TouchPhase::moved, {70, 10}, 0));  // wanders onto the other node
    engine.touches().dispatch(touch(TouchPhase::ended, {70, 10}, 0));
    engine.touches().dispatch(touch(TouchPhase::cancelled, {60, 10}, 1));
    engine.touches().dispatch(touch(TouchPhase::ended, {60, 10}, 1));  // over already
    engine.touches().dispatch(touch(TouchPhase::moved, {10, 10}, 7));  // never began
    EXPECT_EQ(log, (Calls{"left began", "right began", "left moved", "left ended", "right cancelled"}));
    // Neither the repeated end of touch 1 nor the move of the unknown touch 7 may leave an entry
    // behind.
    EXPECT_EQ(engine.touches().activeTouches(), 0U);
}

TEST(TouchDispatch, ABeganWithoutAnEndCancelsTheLostTouch) {
    Engine engine;
    Calls log;
    record(box(engine.stage(), "a", {0, 0, 50, 50}), "a", log);
    engine.touches().dispatch(touch(TouchPhase::began, {10, 10}));
    engine.touches().dispatch(touch(TouchPhase::began, {10, 10}));
    // The cancel comes before the second `began`, so a listener can drop its old press state
    // before a new press with the same id starts.
    EXPECT_EQ(log, (Calls{"a began", "a cancelled", "a began"}));
}

// The scene is changed from inside a `began` handler while the dispatcher is still working through
// its listeners. The touch must go on to those that remain, and listeners added meanwhile must not
// join in.
TEST(TouchDispatch, HandlersMayRemoveTheirNodeAndOtherListeners) {
    Engine engine;
    Calls log;
    auto& back = box(engine.stage(), "back", {0, 0, 100, 100});
    TouchListener& backListener = record(back, "back", log);
    auto& front = box(engine.stage(), "front", {0, 0, 100, 100});
    // A Ref that does not keep the node alive: it turns false once the node is gone, which is how
    // the test sees that removal really freed it.
    Ref<Node> frontRef = &front;
    engine.touches().listen(front, {.began =
                                        [&](const TouchEvent&) {
                                            log.emplace_back("front began");
                                            front.removeFromParent();
                                            // The new box has z 0 and is added last, so it would
                                            // be front-most at once. It must still miss this
                                            // touch, and it gets the next one ahead of `back`.
                                            engine.touches().listen(box(engine.stage(), "late", {0, 0, 100, 100}),
                                                                    {.began = [&](const TouchEvent&) {
                                                                        log.emplace_back("late began");
                                                                        return true;
                                                                    }});
                                            // `front` declines, so the touch goes on to `back`,
                                            // and `front` is owed no `ended` later.
                                            return false;
                                        },
                                    .ended = [&](const TouchEvent&) { log.emplace_back("front ended"); }});
    auto& side = box(engine.stage(), "side", {0, 0, 100, 100}, -1);
    engine.touches().listen(side,
                            {.began =
                                 [&](const TouchEvent&) {
                                     log.emplace_back("side began");
                                     engine.touches().remove(backListener);
                                     return true;
                                 }},
                            Claim::share);

    engine.touches().dispatch(touch(TouchPhase::began, {5, 5}));
    EXPECT_EQ(log, (Calls{"front began", "back began"}));  // the late listener waits for the next touch
    engine.step(0.016);
    // Checked only after a step, since a node removed by its own handler must not be destroyed
    // under the running code.
    EXPECT_FALSE(frontRef);
    engine.touches().dispatch(touch(TouchPhase::ended, {5, 5}));
    // A new id starts a fresh search of the stage: `late` is in front now and takes the touch, so
    // `back` logs nothing more.
    engine.touches().dispatch(touch(TouchPhase::began, {5, 5}, 1));
    EXPECT_EQ(log, (Calls{"front began", "back began", "back ended", "late began"}));
}

// `c` has no `began` handler and still hears the move, so leaving that handler out counts as
// accepting the touch. Being added last, it is called before `b` and `a`.
TEST(TouchDispatch, AHolderThatRemovesItselfOrOthersMidTouch) {
    Engine engine;
    Calls log;
    auto& a = box(engine.stage(), "a", {0, 0, 100, 100});
    auto& b = box(engine.stage(), "b", {0, 0, 100, 100});
    auto& c = box(engine.stage(), "c", {0, 0, 100, 100});
    record(a, "a", log, Claim::share);
    record(b, "b", log, Claim::share);
    engine.touches().listen(c,
                            {.moved =
                                 [&](const TouchEvent&) {
                                     log.emplace_back("c moved");
                                     // The handler reads its captured `b` after removing its own
                                     // node, so the listener must survive until the handler
                                     // returns. `b` is next in line when it is removed: it hears
                                     // neither this move nor a cancel, while `a` still gets both
                                     // the move and the end.
                                     c.removeFromParent();
                                     b.removeFromParent();
                                 }},
                            Claim::share);
    engine.touches().dispatch(touch(TouchPhase::began, {5, 5}));
    engine.touches().dispatch(touch(TouchPhase::moved, {6, 6}));
    engine.step(0.016);
    engine.touches().dispatch(touch(TouchPhase::ended, {6, 6}));
    EXPECT_EQ(log, (Calls{"b began", "a began", "c moved", "a moved", "a ended"}));
}

// The touch has two sharing holders, and the front one hands it to the other in the middle of a
// move.
TEST(TouchDispatch, TakeOverCancelsTheOtherHolders) {
    Engine engine;
    Calls log;
    auto& a = box(engine.stage(), "a", {0, 0, 100, 100});
    auto& b = box(engine.stage(), "b", {0, 0, 100, 100});
    TouchListener& back = record(a, "a", log, Claim::share);
    TouchListener* front = nullptr;
    front = &engine.touches().listen(b,
                                     {.moved =
                                          [&](const TouchEvent&) {
                                              log.emplace_back("b moved");
                                              // 0 is the id that `touch` uses by default. `b`
                                              // loses the touch and is told so by a cancel, while
                                              // `a` stays a holder and still receives the very
                                              // move that caused the change.
                                              engine.touches().takeOver(0, back);
                                          },
                                      .cancelled = [&](const TouchEvent&) { log.emplace_back("b cancelled"); }},
                                     Claim::share);
    engine.touches().dispatch(touch(TouchPhase::began, {5, 5}));
    engine.touches().dispatch(touch(TouchPhase::moved, {9, 5}));  // b takes the touch from itself for a
    engine.touches().dispatch(touch(TouchPhase::ended, {9, 5}));
    EXPECT_EQ(log, (Calls{"a began", "b moved", "b cancelled", "a moved", "a ended"}));
    EXPECT_FALSE(engine.touches().holds(0, *front));
}

// The overlay covers the whole stage and is in front, so the button cannot be hit directly and
// clicks only if the touch is passed to it.
TEST(TouchDispatch, AnOverlayPassesATouchOnToTheWidgetItPointsAt) {
    Engine engine;
    Calls log;
    auto& button = engine.stage().add<Widget>();
    button.setSize(40, 40);
    button.setTouchEnabled(true);
    button.onClick([&] { log.emplace_back("click"); });
    auto& overlay = box(engine.stage(), "overlay", {0, 0, 1024, 576});
    engine.touches().listen(overlay, {.began = [&](const TouchEvent& e) {
                                // Passing on the `began` makes the button a holder beside the
                                // overlay, so the `ended` reaches it without another call and
                                // completes the click. At (300, 300) the 40x40 button is missed
                                // and nothing is passed.
                                if (button.hitTest(e.position)) engine.touches().pass(e, button.touchListener());
                                return true;
                            }});
    engine.touches().dispatch(touch(TouchPhase::began, {10, 10}));
    engine.touches().dispatch(touch(TouchPhase::ended, {10, 10}));
    engine.touches().dispatch(touch(TouchPhase::began, {300, 300}));
    engine.touches().dispatch(touch(TouchPhase::ended, {300, 300}));
    EXPECT_EQ(log, (Calls{"click"}));
}

TEST(TouchDispatch, TheWheelGoesToTheFrontMostListenerThatUsesIt) {
    Engine engine;
    Calls log;
    // `uses` is what the handler answers: true consumes the wheel, false offers it to the next
    // listener behind. The name is copied because the listener outlives this call.
    auto wheelAs = [&](Node& node, const std::string& name, bool uses) {
        engine.touches().listen(node, {.wheel = [&log, name, uses](const WheelEvent& e) {
                                    log.push_back(name + " " + std::to_string(static_cast<int>(e.delta)));
                                    return uses;
                                }});
    };
    wheelAs(box(engine.stage(), "outer", {0, 0, 100, 100}), "outer", true);
    wheelAs(box(engine.stage(), "full", {0, 0, 100, 100}), "full", false);   // cannot scroll further
    record(box(engine.stage(), "button", {0, 0, 100, 100}), "button", log);  // no wheel: passed over
    engine.touches().dispatch(WheelEvent{{50, 50}, 2});
    // Outside all three boxes, so nobody may hear it, however eager they are.
    engine.touches().dispatch(WheelEvent{{500, 500}, 1});
    EXPECT_EQ(log, (Calls{"full 2", "outer 2"}));
}

TEST(TouchDispatch, ATouchElsewhereEndsTheFocus) {
    Engine engine;
    Calls log;
    class Field : public Widget {
    public:
        explicit Field(Calls& log) : _log(log) {
            setTouchEnabled(true);
            setSize(100, 30);
        }

    protected:
        void onFocusGained() override { _log.emplace_back("gained"); }
        void onFocusLost() override { _log.emplace_back("lost"); }

    private:
        // Refers to the test's log, which has to outlive every focus change of the field.
        Calls& _log;
    };
    auto& field = engine.stage().add<Field>(log);
    record(box(engine.stage(), "elsewhere", {0, 100, 100, 100}), "elsewhere", log);
    engine.keys().focus(field);
    engine.touches().dispatch(touch(TouchPhase::began, {10, 10}));  // on the field itself
    engine.touches().dispatch(touch(TouchPhase::ended, {10, 10}));
    EXPECT_TRUE(field.hasFocus());
    // y 150 is inside `elsewhere` (100 to 200) and outside the 30 high field. The log puts "lost"
    // after "elsewhere began": the listeners hear the touch first, then the focus ends.
    engine.touches().dispatch(touch(TouchPhase::began, {10, 150}));
    EXPECT_FALSE(field.hasFocus());
    EXPECT_EQ(log, (Calls{"gained", "elsewhere began", "lost"}));

    // Logs a second "gained", so the "lost" found at the end of the log must come from the removal
    // and not from the touch before.
    engine.keys().focus(field);
    field.removeFromParent();  // leaving the stage ends it too
    EXPECT_EQ(engine.keys().focused(), nullptr);
    EXPECT_EQ(log.back(), "lost");
}

}  // namespace ondavel
