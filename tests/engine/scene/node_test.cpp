/*
 * Checks the scene node without drawing: transforms, child order, enter and exit hooks, cloning,
 * and how timers and actions behave as nodes come and go. Removal works in two stages. A removed
 * node leaves the stage at once, but its memory is freed at the end of the engine's step, so a
 * handler may remove the very node it belongs to. Detaching hands the node to the caller instead,
 * and its actions wait until it is back on the stage. The Probe and Steps helpers make hook order
 * and action progress visible.
 */
#include "engine/scene/node.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/action/action.h"
#include "engine/core/error.h"
#include "engine/engine.h"

namespace ondavel {
namespace {

// Records the order of its enter and exit hooks.
class Probe : public Node {
public:
    // The log is borrowed and has to outlive every hook call. The name is set here because the
    // enter hook, which reads it, can run as soon as the node is added.
    explicit Probe(std::vector<std::string>* log, std::string name) : _log(log) { setName(std::move(name)); }
    ONDAVEL_CLONEABLE(Probe)
protected:
    void onEnter() override { _log->push_back("enter " + name()); }
    void onExit() override { _log->push_back("exit " + name()); }

private:
    std::vector<std::string>* _log;
};

// Calls a function on each step; done after `steps` steps.
class Steps : public Action {
public:
    Steps(int steps, std::function<void()> fn, int* stopped = nullptr)
        : _left(steps), _fn(std::move(fn)), _stopped(stopped) {}
    // The count is lowered before the call, and no member is used after it, because the function
    // may stop this very action.
    void step(double) override {
        --_left;
        _fn();
    }
    bool done() const override { return _left <= 0; }
    // Counts the calls when a counter was given, so a test can tell that a finished action is
    // stopped exactly once.
    void stop() override {
        if (_stopped) ++*_stopped;
    }

private:
    int _left;
    std::function<void()> _fn;
    int* _stopped;
};

// Rotation goes through floating point, so positions are compared with a small tolerance.
void expectNear(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3);
    EXPECT_NEAR(a.y, b.y, 1e-3);
}

}  // namespace

TEST(Node, TransformsAnchorScaleAndClockwiseRotation) {
    Node parent;
    parent.setPosition(100, 50);
    auto& child = parent.add<Node>();
    child.setSize(40, 20);
    child.setAnchor({0.5F, 0.5F});
    child.setPosition(10, 10);
    // The anchor is the child's middle, (20, 10), and it lands on 100 + 10, 50 + 10. In the checks
    // below, (30, 10) is 10 to the right of it: the quarter turn takes that to 10 below, and the
    // scale of -2 to 20 to the left.
    expectNear(child.toWorld({20, 10}), {110, 60});  // the anchor lands on the position
    child.setRotation(90);                           // clockwise: local +x points down
    expectNear(child.toWorld({30, 10}), {110, 50});
    child.setRotation(0);
    child.setScale(-2, 1);
    expectNear(child.toWorld({30, 10}), {90, 60});
    expectNear(child.toLocal(child.toWorld({3, 4})), {3, 4});
    // With the scale of -2 the child still covers x 70 to 150 and y 50 to 70. A mirrored node can
    // be hit like any other.
    EXPECT_TRUE(child.hitTest({110, 60}));
    EXPECT_FALSE(child.hitTest({200, 60}));
}

TEST(Node, ZOrderDrawsNegativeBehindAndTiesByAddition) {
    Node parent;
    auto& a = parent.add<Node>();
    a.setName("a");
    parent.add(make<Node>(), -1).setName("behind");
    auto& c = parent.add<Node>();
    c.setName("c");
    // The value does not change, yet the call moves the node behind its equals, so a now comes
    // after c.
    a.setZOrder(0);  // a new arrival among equals
    std::vector<std::string> order;
    for (const auto& n : parent.children()) order.push_back(n->name());
    EXPECT_EQ(order, (std::vector<std::string>{"behind", "c", "a"}));
}

TEST(Node, EnterExitAndRemovalAtTheEndOfTheFrame) {
    Engine engine;
    std::vector<std::string> log;
    auto& outer = engine.stage().add<Probe>(&log, "outer");
    outer.add<Probe>(&log, "inner");
    EXPECT_EQ(log, (std::vector<std::string>{"enter outer", "enter inner"}));

    Ref<Node> inner = outer.child("inner");
    Ref<Node> ref = &outer;
    outer.removeFromParent();
    // The outer node's exit is the last entry, so whatever the inner one logs on leaving comes
    // before it.
    EXPECT_EQ(log.back(), "exit outer");
    EXPECT_TRUE(ref);  // alive until the frame ends
    engine.step(0.016);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(inner);
}

TEST(Node, HandlersThatRemoveTheirOwnNode) {
    Engine engine;
    auto& node = engine.stage().add<Node>();
    Ref<Node> ref = &node;
    int ticks = 0;
    node.every(0.1, [&] {
        ++ticks;
        node.removeFromParent();  // the node stays whole until the frame ends
        node.setPosition(1, 1);
    });
    // The action stops all actions of its node, itself included, from within its own step.
    node.runAction(std::make_unique<Steps>(5, [&] { node.stopAllActions(); }));
    engine.step(0.1);
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(ref);
    // The timer went with its node. Had it survived, this step would call a handler that refers to
    // a freed node.
    engine.step(0.1);
    EXPECT_EQ(ticks, 1);
}

TEST(Node, ActionsPauseOffStageAndDieWithTheNode) {
    Engine engine;
    auto& node = engine.stage().add<Node>();
    int steps = 0, stopped = 0;
    node.runAction(std::make_unique<Steps>(3, [&] { ++steps; }, &stopped));
    engine.step(0.1);
    EXPECT_EQ(steps, 1);
    // The pointer keeps the node alive off the stage. The unfinished action is kept as well and
    // has two steps left when the node returns.
    auto held = node.detach();
    engine.step(0.1);
    EXPECT_EQ(steps, 1);
    auto& back = engine.stage().add(std::move(held));
    engine.step(0.1);
    engine.step(0.1);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(back.runningActionCount(), 0U);

    int late = 0;
    back.runAction(std::make_unique<Steps>(10, [&] { ++late; }));
    // Unlike the detached node above, this one has no owner left, so its action goes with it and
    // never gets a step.
    back.removeFromParent();
    engine.step(0.1);
    engine.step(0.1);
    EXPECT_EQ(late, 0);
}

TEST(Node, CloneCopiesTheSubtreeButNotItsParent) {
    std::vector<std::string> log;
    Node root;
    auto& probe = root.add<Probe>(&log, "p");
    probe.setPosition(3, 4);
    probe.setOpacity(100);
    probe.add<Node>().setName("x");
    probe.add(make<Node>(), 5).setName("y");
    auto copy = probe.cloneAs<Probe>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parent(), nullptr);
    EXPECT_EQ(copy->position(), Vec2(3, 4));
    EXPECT_EQ(copy->opacity(), 100);
    ASSERT_NE(copy->child("y"), nullptr);
    EXPECT_EQ(copy->child("y")->zOrder(), 5);
    EXPECT_EQ(copy->childCount(), 2U);

    // Both now have z order 5, and x is the later arrival. The clone has to carry over that
    // pending order, not the order in which the children happen to be stored.
    probe.child("x")->setZOrder(5);  // comes again: now after y, though not yet sorted so
    auto reordered = probe.clone();
    std::vector<std::string> order;
    for (const auto& n : reordered->children()) order.push_back(n->name());
    EXPECT_EQ(order, (std::vector<std::string>{"y", "x"}));
}

TEST(Node, MisuseIsAProgramError) {
    Node a;
    auto& b = a.add<Node>();
    EXPECT_THROW(b.addChild(nullptr), ProgramError);
    EXPECT_THROW(b.runAction(nullptr), ProgramError);
}

}  // namespace ondavel

namespace ondavel {

TEST(Node, TimersWaitUntilTheNodeFirstEntersTheStage) {
    Engine engine;
    auto loose = make<Node>();
    int ticks = 0;
    loose->every(0.1, [&] { ++ticks; });
    // Half a second would be five ticks. They are neither fired now nor made up for on entering,
    // so the step after the add gives just one.
    engine.step(0.5);
    EXPECT_EQ(ticks, 0);
    engine.stage().add(std::move(loose));
    engine.step(0.1);
    EXPECT_EQ(ticks, 1);
}

}  // namespace ondavel
