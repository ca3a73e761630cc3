/*
 * Runs composite actions (sequence, parallel, repeat, forever and easings around them) on one node
 * and checks where it ends up after chosen time steps. Steps are often longer than a part, so the
 * results show whether leftover time reaches the next part or pass. Callbacks placed inside the
 * composites count passes, stop the node's actions, remove the node or start new actions while the
 * composite is still being walked.
 */
#include <functional>

#include <gtest/gtest.h>

#include "engine/action/actions.h"
#include "engine/engine.h"
#include "engine/scene/node.h"

namespace ondavel {
namespace {

// The tolerance absorbs rounding from summed steps; tests that need an exact landing compare
// directly instead.
void expectAt(const Node& node, Vec2 want) {
    EXPECT_NEAR(node.x(), want.x, 1e-3);
    EXPECT_NEAR(node.y(), want.y, 1e-3);
}

class Composites : public ::testing::Test {
protected:
    Engine engine;
    Node& node = engine.stage().add<Node>();
    int calls = 0;

    FiniteActionPtr count() {
        return call([this] { ++calls; });
    }
};

TEST_F(Composites, SequenceCarriesTimePastEachPartIntoTheNext) {
    node.runAction(sequence(moveTo(0.5, {100, 0}), moveTo(0.5, {100, 100})));
    engine.step(1.0);
    expectAt(node, {100, 100});
    EXPECT_FALSE(node.hasActions());

    node.setPosition(0, 0);
    node.runAction(sequence(moveBy(0.5, {100, 0}), moveBy(0.5, {0, 100})));
    engine.step(0.3);
    engine.step(0.3);
    // Of the 0.6 seconds run, 0.5 finish the first move and 0.1 go to the second, a fifth of its
    // 100 units.
    expectAt(node, {100, 20});
}

TEST_F(Composites, ALaterPartStartsFromWhereTheOneBeforeLeftOff) {
    node.runAction(sequence(moveTo(0.5, {100, 0}), scaleBy(0.5, 2), moveBy(0.5, {0, 10})));
    node.setScale(3);  // after the sequence has started, before its second part
    engine.step(2);
    expectAt(node, {100, 10});
    // The scaling reads its start value when its turn comes: 3 times 2 is 6. Had it been read when
    // the sequence started, the result would be 2.
    EXPECT_EQ(node.scale(), 6);
}

TEST_F(Composites, ParallelEndsWithItsLongestPart) {
    node.runAction(parallel(moveBy(1, {100, 0}), fadeOut(0.5), sequence(delay(0.25), count())));
    engine.step(0.75);
    expectAt(node, {75, 0});
    EXPECT_EQ(node.opacity(), 0);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(node.hasActions());
    engine.step(0.25);
    expectAt(node, {100, 0});
    EXPECT_FALSE(node.hasActions());
}

TEST_F(Composites, RepeatRestartsItsActionAndRunsThroughSkippedPasses) {
    node.runAction(repeat(3, sequence(moveBy(0.5, {10, 0}), count())));
    engine.step(0.75);
    // One full pass gives 10 and half of the second gives 5; the second pass has not reached its
    // callback yet.
    expectAt(node, {15, 0});
    EXPECT_EQ(calls, 1);
    // The total of 1.75 seconds passes the end of the third pass at 1.5, so this step must finish
    // two passes and drop the remaining time.
    engine.step(1.0);
    expectAt(node, {30, 0});
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(node.hasActions());
}

TEST_F(Composites, ForeverCarriesTimeFromPassToPass) {
    node.runAction(forever(sequence(delay(0.25), count())));
    engine.step(1.0);
    EXPECT_EQ(calls, 4);
    engine.step(0.5);
    EXPECT_EQ(calls, 6);

    node.stopAllActions();
    node.runAction(forever(sequence(moveTo(0.5, {100, 0}), moveTo(0.5, {0, 0}))));
    engine.step(1.25);
    // A round trip takes 1 second, and the remaining 0.25 is half of the next outward move.
    expectAt(node, {50, 0});
    EXPECT_TRUE(node.hasActions());
}

TEST_F(Composites, ForeverOfNoDurationRunsOncePerStep) {
    // A pass that uses up no time would never exhaust the step, so it must be limited to one pass
    // for each step, even a step of 0.
    node.runAction(forever(sequence(count(), moveBy(0, {1, 0}))));
    engine.step(1.0);
    EXPECT_EQ(calls, 1);
    engine.step(0);
    EXPECT_EQ(calls, 2);
    expectAt(node, {2, 0});
}

TEST_F(Composites, AnEasingRemapsAWholeSequence) {
    node.runAction(easeIn(sequence(moveBy(0.5, {100, 0}), moveBy(0.5, {0, 100}))));
    // The curve squares the time, 0.5 to 0.25, which is 0.25 seconds into the sequence.
    engine.step(0.5);  // progress 0.25: half way through the first part
    expectAt(node, {50, 0});
    // 0.8 squared is 0.64, which leaves 0.14 of the second part's 0.5 seconds: 28 percent.
    engine.step(0.3);  // progress 0.64
    expectAt(node, {100, 28});
    engine.step(0.2);
    expectAt(node, {100, 100});
    EXPECT_FALSE(node.hasActions());
}

TEST_F(Composites, AnEasingThatSwingsBackNeverReopensAFinishedPart) {
    // The swings take progress back below 0.9, into the first part's time, after the second part has begun.
    node.runAction(elasticOut(sequence(moveTo(0.9, {100, 0}), moveTo(0.1, {100, 100}))));
    float highest = 0;
    bool secondBegun = false;
    // 21 steps make 1.05 seconds, a little more than the duration, so rounding in the sum can't
    // leave the action unfinished.
    for (int i = 0; i < 21; ++i) {
        engine.step(0.05);
        highest = std::max(highest, node.y());
        secondBegun = secondBegun || node.y() != 0;
        if (secondBegun) {
            // Exact equality on purpose: reopening the first part would pull x below 100, even if
            // only slightly.
            EXPECT_EQ(node.x(), 100);
        }
    }
    // Progress above 1 is passed on to the last part, which carries y beyond its target before it
    // settles.
    EXPECT_GT(highest, 100);
    EXPECT_EQ(node.position(), Vec2(100, 100));
}

// One way of enclosing an action; the name labels failures in the loops that try each of them.
struct Wrap {
    const char* name;
    std::function<ActionPtr(FiniteActionPtr)> wrap;
};

const Wrap kWraps[] = {
    {"alone", [](FiniteActionPtr a) -> ActionPtr { return a; }},
    {"repeat", [](FiniteActionPtr a) -> ActionPtr { return repeat(3, std::move(a)); }},
    {"forever", [](FiniteActionPtr a) { return forever(std::move(a)); }},
    {"parallel", [](FiniteActionPtr a) -> ActionPtr { return parallel(std::move(a), moveBy(1, {0, 10})); }},
    {"eased", [](FiniteActionPtr a) -> ActionPtr { return easeInOut(std::move(a)); }},
    {"nested sequence", [](FiniteActionPtr a) -> ActionPtr { return sequence(delay(0), std::move(a), delay(1)); }},
};

TEST_F(Composites, ACallbackThatStopsAllActionsEndsEveryEnclosingComposite) {
    for (const auto& w : kWraps) {
        SCOPED_TRACE(w.name);
        node.setPosition(0, 0);
        int stops = 0;
        // The large move after the callback makes any continuation obvious, and a repeated pass
        // would raise the stop count above 1. With the parallel wrap, the sibling's upward move
        // must not be applied either.
        node.runAction(w.wrap(sequence(moveBy(0.1, {10, 0}), call([&] {
                                           ++stops;
                                           node.stopAllActions();
                                       }),
                                       moveBy(0.1, {1000, 0}))));
        engine.step(1.0);
        // A second step catches a composite that stopped within the frame but resumes in the next.
        engine.step(1.0);
        EXPECT_EQ(stops, 1);
        expectAt(node, {10, 0});
        EXPECT_FALSE(node.hasActions());
    }
}

TEST_F(Composites, ACallbackThatRemovesItsNodeLeavesItWholeUntilTheFrameEnds) {
    for (const auto& w : kWraps) {
        SCOPED_TRACE(w.name);
        auto& doomed = engine.stage().add<Node>();
        // The reference does not keep the node alive, so it turns empty once the node is really
        // destroyed. Until then the rest of the sequence may still touch the node.
        Ref<Node> ref = &doomed;
        doomed.runAction(w.wrap(sequence(call([&] { doomed.removeFromParent(); }), moveBy(0.1, {10, 0}))));
        engine.step(1.0);
        EXPECT_FALSE(ref);
    }
}

TEST_F(Composites, ACallbackMayStopEverythingAndRunSomethingNew) {
    node.runAction(sequence(call([&] {
                                node.stopAllActions();
                                node.runAction(moveBy(1, {100, 0}));
                            }),
                            moveBy(1, {0, 100})));
    // Two seconds would be enough for the old sequence to move y as well; only the move started in
    // the callback may take effect.
    for (int i = 0; i < 4; ++i) engine.step(0.5);
    expectAt(node, {100, 0});
    EXPECT_FALSE(node.hasActions());
}

}  // namespace
}  // namespace ondavel
