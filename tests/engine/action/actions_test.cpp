/*
 * Runs the engine's actions on one node with hand-made time steps and compares the node with the
 * expected look after each. The tables give a builder and small functions that change a default
 * Look, so fields a case doesn't mention must stay as they began. Further tests cover actions
 * running side by side, the turning direction of rotateTo, zero durations, removal and blinking.
 * The builders' handling of bad arguments is checked without a node.
 */
#include "engine/action/actions.h"

#include <functional>

#include <gtest/gtest.h>

#include "engine/core/error.h"
#include "engine/engine.h"
#include "engine/scene/node.h"

namespace ondavel {
namespace {

// Everything an action may change on a node.
struct Look {
    // These defaults are the starting state of the table tests. None of the transform values is 0
    // or 1, so an action that forgets its starting value is caught.
    Vec2 position{10, 20};
    Vec2 scale{2, 2};
    float rotation = 30;
    int opacity = 155;
    Color3 color = colors::white;
    bool visible = true;
};

// Reads the node into the same form as the expected look. The order must follow the fields of
// Look.
Look lookOf(const Node& node) {
    return {node.position(), {node.scaleX(), node.scaleY()}, node.rotation(), node.opacity(), node.color(),
            node.visible()};
}

void expectLook(const Look& got, const Look& want) {
    // Positions, scales and rotation allow for float rounding. Opacity, colour and visibility must
    // match exactly, so rounding to whole steps is checked too.
    EXPECT_NEAR(got.position.x, want.position.x, 1e-3);
    EXPECT_NEAR(got.position.y, want.position.y, 1e-3);
    EXPECT_NEAR(got.scale.x, want.scale.x, 1e-5);
    EXPECT_NEAR(got.scale.y, want.scale.y, 1e-5);
    EXPECT_NEAR(got.rotation, want.rotation, 1e-3);
    EXPECT_EQ(got.opacity, want.opacity);
    EXPECT_EQ(got.color, want.color);
    EXPECT_EQ(got.visible, want.visible);
}

class Actions : public ::testing::Test {
protected:
    // Must stay before node: members are initialised in order, and the node is created in this
    // engine's stage.
    Engine engine;
    Node& node = engine.stage().add<Node>();

    void setLook(const Look& look) {
        node.setPosition(look.position);
        node.setScale(look.scale.x, look.scale.y);
        node.setRotation(look.rotation);
        node.setOpacity(static_cast<uint8_t>(look.opacity));
        node.setColor(look.color);
        node.setVisible(look.visible);
    }
};

struct KindCase {
    const char* name;
    // Builds a new action each time, so no case gets one that has already run.
    std::function<FiniteActionPtr()> make;  // lasting one second
    std::function<void(Look&)> mid;         // what half way changes from the starting look
    std::function<void(Look&)> end;
};

TEST_F(Actions, EachKindPassesItsMidpointAndEndsOnItsEndState) {
    // The midpoints follow from the default Look. moveTo goes from (10, 20) to (110, 220), so half
    // way is (60, 120). The one-hop jumpBy has risen 20 of its 40 and is at its full height of 50:
    // 20 + 20 + 50 = 90. The cubic bezierBy adds (100 + 100) * 3/8 = 75 to y, giving 95. fadeOut
    // passes 77.5 and shows 78; tintTo passes 127.5 in blue and shows 128.
    const KindCase cases[] = {
        {"moveTo", [] { return moveTo(1, {110, 220}); }, [](Look& l) { l.position = {60, 120}; },
         [](Look& l) { l.position = {110, 220}; }},
        {"moveBy", [] { return moveBy(1, {100, -20}); }, [](Look& l) { l.position = {60, 10}; },
         [](Look& l) { l.position = {110, 0}; }},
        {"jumpTo, two hops: on the ground half way", [] { return jumpTo(1, {110, 20}, 50, 2); },
         [](Look& l) { l.position = {60, 20}; }, [](Look& l) { l.position = {110, 20}; }},
        {"jumpBy, one hop: at its top half way", [] { return jumpBy(1, {100, 40}, 50, 1); },
         [](Look& l) { l.position = {60, 90}; }, [](Look& l) { l.position = {110, 60}; }},
        {"bezierBy, cubic", [] { return bezierBy(1, {0, 100}, {100, 100}, {100, 0}); },
         [](Look& l) { l.position = {60, 95}; }, [](Look& l) { l.position = {110, 20}; }},
        {"bezierTo, quadratic", [] { return bezierTo(1, {10, 220}, {110, 20}); },
         [](Look& l) { l.position = {35, 120}; }, [](Look& l) { l.position = {110, 20}; }},
        {"scaleTo", [] { return scaleTo(1, 3); }, [](Look& l) { l.scale = {2.5, 2.5}; },
         [](Look& l) { l.scale = {3, 3}; }},
        {"scaleTo per axis", [] { return scaleTo(1, 4, -2); }, [](Look& l) { l.scale = {3, 0}; },
         [](Look& l) { l.scale = {4, -2}; }},
        {"scaleBy", [] { return scaleBy(1, 0.5); }, [](Look& l) { l.scale = {1.5, 1.5}; },
         [](Look& l) { l.scale = {1, 1}; }},
        {"scaleBy per axis", [] { return scaleBy(1, 2, -1); }, [](Look& l) { l.scale = {3, 0}; },
         [](Look& l) { l.scale = {4, -2}; }},
        {"rotateTo", [] { return rotateTo(1, 90); }, [](Look& l) { l.rotation = 60; },
         [](Look& l) { l.rotation = 90; }},
        {"rotateBy, twice round", [] { return rotateBy(1, 720); }, [](Look& l) { l.rotation = 390; },
         [](Look& l) { l.rotation = 750; }},
        {"fadeTo", [] { return fadeTo(1, 55); }, [](Look& l) { l.opacity = 105; }, [](Look& l) { l.opacity = 55; }},
        {"fadeIn", [] { return fadeIn(1); }, [](Look& l) { l.opacity = 205; }, [](Look& l) { l.opacity = 255; }},
        {"fadeOut", [] { return fadeOut(1); }, [](Look& l) { l.opacity = 78; }, [](Look& l) { l.opacity = 0; }},
        {"tintTo", [] { return tintTo(1, {55, 155, 0}); }, [](Look& l) { l.color = {155, 205, 128}; },
         [](Look& l) { l.color = {55, 155, 0}; }},
        {"blink: hidden half way, shown again at the end", [] { return blink(1, 2); },
         [](Look& l) { l.visible = false; }, [](Look&) {}},
        {"delay", [] { return delay(1); }, [](Look&) {}, [](Look&) {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Back to the default look, because the case before has left the node in its end state.
        setLook({});
        node.runAction(c.make());
        Look mid, end;
        c.mid(mid);
        c.end(end);
        engine.step(0.5);
        expectLook(lookOf(node), mid);
        EXPECT_TRUE(node.hasActions());
        engine.step(0.5);
        expectLook(lookOf(node), end);
        // The action must be gone in the same step that reaches the end, not one frame later.
        EXPECT_FALSE(node.hasActions());
    }
}

// Each action must add its own change to what the node has now. Writing its start plus its
// progress would wipe out the others. The half-second move is complete at the first check, and the
// rotations end at 90 - 30 = 60.
TEST_F(Actions, ByActionsAddUpWhenRunTogether) {
    node.runAction(moveBy(1, {100, 0}));
    node.runAction(moveBy(0.5, {0, 50}));
    node.runAction(rotateBy(1, 90));
    node.runAction(rotateBy(1, -30));
    engine.step(0.5);
    EXPECT_NEAR(node.x(), 50, 1e-3);
    EXPECT_NEAR(node.y(), 50, 1e-3);
    engine.step(0.5);
    EXPECT_NEAR(node.x(), 100, 1e-3);
    EXPECT_NEAR(node.rotation(), 60, 1e-3);
}

TEST_F(Actions, RotateToTakesTheShortWayAndEndsOnTheAngleAsked) {
    struct Case {
        float from, to, mid;
    };
    // mid is the start plus half of the shortest turn. From 350 to 10 is +20, so 360; from 0 to
    // 270 is -90, so -45. -690 points the same way as 30, so reaching 60 is +30 and half way is
    // -675.
    const Case cases[] = {
        {350, 10, 360},    // forwards through 0
        {10, 350, 0},      // backwards through 0
        {0, 270, -45},     // a quarter turn back, not three forward
        {-690, 60, -675},  // the start is not normalised first
        {720, 0, 720},     // already there
        {0, 180, 90},      // half a turn keeps the direction asked
        {0, -180, -90},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        node.setRotation(c.from);
        node.runAction(rotateTo(1, c.to));
        engine.step(0.5);
        EXPECT_NEAR(node.rotation(), c.mid, 1e-3);
        engine.step(0.5);
        // Compared exactly: from 350 the turn runs up to 370, yet the node must end on the 10 that
        // was asked for.
        EXPECT_EQ(node.rotation(), c.to);
    }
}

TEST_F(Actions, ZeroDurationsCompleteOnTheFirstStepWithTheirEndState) {
    struct Case {
        const char* name;
        std::function<FiniteActionPtr()> make;
        std::function<void(Look&)> end;
    };
    // Composite actions must pass through all their children in the one step: three passes of
    // moveBy add 3 to x, and the sequence moves, hides and scales. Repeating zero times changes
    // nothing, even though its inner action lasts a second.
    const Case cases[] = {
        {"moveTo", [] { return moveTo(0, {5, 6}); }, [](Look& l) { l.position = {5, 6}; }},
        {"negative duration", [] { return moveTo(-1, {5, 6}); }, [](Look& l) { l.position = {5, 6}; }},
        {"fadeOut", [] { return fadeOut(0); }, [](Look& l) { l.opacity = 0; }},
        {"blink", [] { return blink(0, 3); }, [](Look&) {}},
        {"empty sequence", [] { return sequence(); }, [](Look&) {}},
        {"sequence", [] { return sequence(moveBy(0, {1, 0}), hide(), scaleTo(0, 3)); },
         [](Look& l) {
             l.position.x += 1;
             l.visible = false;
             l.scale = {3, 3};
         }},
        {"parallel", [] { return parallel(tintTo(0, colors::black), rotateTo(0, 45)); },
         [](Look& l) {
             l.color = colors::black;
             l.rotation = 45;
         }},
        {"repeat runs every pass", [] { return repeat(3, moveBy(0, {1, 0})); }, [](Look& l) { l.position.x += 3; }},
        {"repeat of none", [] { return repeat(0, moveBy(1, {1, 0})); }, [](Look&) {}},
        {"eased", [] { return bounceOut(moveTo(0, {7, 8})); }, [](Look& l) { l.position = {7, 8}; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setLook({});
        node.runAction(c.make());
        Look end;
        c.end(end);
        // No time passes, so completion must not depend on a step longer than zero.
        engine.step(0);
        expectLook(lookOf(node), end);
        EXPECT_FALSE(node.hasActions());
    }
}

TEST_F(Actions, InstantsActOnceWhenReached) {
    int calls = 0;
    // Lasts one second in total, with the call and show() at 0.5. The steps land on 0.25, 0.75 and
    // 1.25, so the instants fall inside a step and not on its edge.
    node.runAction(sequence(hide(), delay(0.5), call([&] { ++calls; }), show(), delay(0.5)));
    engine.step(0.25);
    EXPECT_FALSE(node.visible());
    EXPECT_EQ(calls, 0);
    engine.step(0.5);
    EXPECT_TRUE(node.visible());
    EXPECT_EQ(calls, 1);
    // The step past the end must not make the call again.
    engine.step(0.5);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(node.hasActions());
}

TEST_F(Actions, RemoveSelfKeepsTheNodeUntilTheEndOfTheFrame) {
    // Doesn't keep the node alive: it turns empty once the node is gone, which is what the last
    // check relies on.
    Ref<Node> ref = &node;
    bool aliveAfterRemoval = false;
    // The call comes after removeSelf() in the same sequence, so it sees the node already without
    // a parent but still existing. The sequence must be able to finish after the removal.
    node.runAction(sequence(delay(0.5), removeSelf(), call([&] { aliveAfterRemoval = ref && !ref->parent(); })));
    engine.step(0.4);
    EXPECT_EQ(node.parent(), &engine.stage());
    // Reaches 0.6, past the delay of 0.5. The node is destroyed by the end of this step, so the
    // node reference must not be used after it.
    engine.step(0.2);
    EXPECT_TRUE(aliveAfterRemoval);
    EXPECT_FALSE(ref);
}

TEST_F(Actions, BlinkTogglesItsCountAndRestoresVisibility) {
    node.runAction(blink(1, 4));
    // Counts changes from hidden to shown, so a blink that lasts several steps counts once. Four
    // blinks in a second take 0.25 each, or about five steps of 0.05.
    int shownAgain = 0;
    bool was = node.visible();
    for (int i = 0; i < 21; ++i) {  // a little past the end, whatever the rounding
        engine.step(0.05);
        if (node.visible() && !was) ++shownAgain;
        was = node.visible();
    }
    EXPECT_EQ(shownAgain, 4);
    EXPECT_TRUE(node.visible());

    // Stopped while hidden, it still shows the node again.
    node.runAction(blink(1, 4));
    // A blink starts with its hidden part, so one short step is enough to catch the node hidden.
    engine.step(0.05);
    ASSERT_FALSE(node.visible());
    node.stopAllActions();
    EXPECT_TRUE(node.visible());

    // A hidden node ends hidden.
    node.setVisible(false);
    node.runAction(blink(1, 4));
    // Two steps of 0.6 make 1.2 seconds, past the end of the blink. What is restored is the
    // visibility from before, not simply "shown".
    engine.step(0.6);
    engine.step(0.6);
    EXPECT_FALSE(node.visible());
}

// The builders check their arguments themselves, so a mistake throws where the action is made and
// not later in a frame. A count of -1 is refused, while zero is allowed, as the table of zero
// durations shows.
TEST(ActionBuilders, MisuseIsAProgramError) {
    // One null among valid actions is enough to refuse the whole sequence.
    EXPECT_THROW(sequence(moveBy(1, {1, 1}), FiniteActionPtr()), ProgramError);
    EXPECT_THROW(parallel(FiniteActionPtr()), ProgramError);
    EXPECT_THROW(repeat(-1, delay(1)), ProgramError);
    EXPECT_THROW(repeat(2, nullptr), ProgramError);
    EXPECT_THROW(forever(nullptr), ProgramError);
    EXPECT_THROW(easeIn(nullptr), ProgramError);
    EXPECT_THROW(call(nullptr), ProgramError);
}

}  // namespace
}  // namespace ondavel
