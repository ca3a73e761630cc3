// The skeletal node over the shared cache: its skeleton is given back exactly once whatever the order of retain,
// exit and release, its data outlives that, its calls wait in the queue, and each start takes a track slot of its own.
#include "app/views/component/animation_sp.h"

#include <functional>

#include <gtest/gtest.h>

#include "app/app.h"
#include "support/app/app_fixture.h"

namespace ondavel {
namespace {

const AnimationSpParams kTurtle{.skel = "anim/role/turtle_3.skel", .atlas = "anim/role/turtle_3.atlas"};

class AnimationSpTest : public ::testing::Test {
protected:
    int references() { return app.app().animationCache().skeletonReferences(kTurtle.skel); }
    std::unique_ptr<AnimationSp> make() { return std::make_unique<AnimationSp>(kTurtle); }
    // Calls on the node are queued and take effect when the engine steps, so tests pass a frame
    // before they read the result.
    void frame() { app.engine().step(1.0 / 60); }

    test::AppFixture app;
};

TEST_F(AnimationSpTest, GivesItsSkeletonBackExactlyOnceInAnyOrder) {
    using Step = std::function<void(Node & root, std::unique_ptr<AnimationSp> & own, AnimationSp * &node)>;
    // Ownership moves to the stage, leaving the unique_ptr empty while the raw pointer goes on
    // naming the node for later steps.
    const Step add = [](Node& root, std::unique_ptr<AnimationSp>& own, AnimationSp*& node) {
        node = &root.add(std::move(own));
    };
    // Detaching hands back a plain Node pointer. It is cast down and put back into the test's own
    // pointer, so the node survives leaving the stage.
    const Step exit = [](Node&, std::unique_ptr<AnimationSp>& own, AnimationSp*& node) {
        own.reset(static_cast<AnimationSp*>(node->detach().release()));
    };
    const Step retain = [](Node&, std::unique_ptr<AnimationSp>&, AnimationSp*& node) { node->retain(); };
    const Step release = [](Node&, std::unique_ptr<AnimationSp>&, AnimationSp*& node) { node->release(); };
    // Has to be the last step of a case, because the raw pointer dangles once the node is
    // destroyed. A node that was added must exit first, or there is nothing here to drop.
    const Step drop = [](Node&, std::unique_ptr<AnimationSp>& own, AnimationSp*&) { own.reset(); };
    struct Case {
        const char* what;
        std::vector<Step> steps;
    };
    for (const Case& c : {
             Case{"exit", {add, exit, drop}},
             Case{"retain, release, exit", {add, retain, release, exit, drop}},
             Case{"retain, exit, release", {add, retain, exit, release, drop}},
             Case{"exit, retain, release", {add, exit, retain, release, drop}},
             Case{"release on the stage, then exit", {add, release, exit, drop}},
             Case{"exit, release without a retain", {add, exit, release, drop}},
             Case{"retained off the stage, shown again, then released", {add, retain, exit, add, exit, release, drop}},
             Case{"never on the stage", {drop}},
             Case{"retained and then dropped", {add, retain, exit, drop}},
         }) {
        // A second holder keeps the entry cached, so a reference given back twice would show.
        auto other = make();
        auto own = make();
        AnimationSp* node = own.get();
        frame();
        ASSERT_EQ(references(), 2) << c.what;
        for (const Step& step : c.steps) {
            step(app.root(), own, node);
            // A frame after each step lets queued work run between them, so every order is tried
            // with the queue drained.
            frame();
        }
        // Down from 2 to 1: a node that kept its reference would leave 2, and one that gave it
        // back twice would leave 0.
        EXPECT_EQ(references(), 1) << c.what;
        other.reset();
        frame();
        EXPECT_EQ(references(), 0) << c.what;
    }
}

TEST_F(AnimationSpTest, ItsDataLivesAsLongAsTheNodeAfterTheCacheHasLetGo) {
    auto own = make();
    // A retain and release pair with no stage holding the node is enough to give the skeleton
    // back, though the node itself lives on.
    own->retain();
    own->release();  // off the stage: the cache lets go
    frame();
    ASSERT_EQ(references(), 0);
    auto& node = app.root().add(std::move(own));
    node.setAnimation(0, "move", true);
    const float before = node.boneNode(2).rotation();
    for (int i = 0; i < 20; ++i) frame();
    // After 20 frames, a third of a second, the bone has turned, so the node still animates from
    // data the cache no longer counts.
    EXPECT_NE(node.boneNode(2).rotation(), before);
    EXPECT_EQ(node.skeleton()->bones().size(), 7u);
}

TEST_F(AnimationSpTest, CallsWaitForTheQueueAndAnExitDropsThem) {
    auto& node = app.root().add(make());
    node.setAnimation(0, "stand", true);
    EXPECT_EQ(node.trackCount(), 0u);
    frame();
    EXPECT_EQ(node.animationOn(0), "stand");
    // Both calls are still queued when the node leaves the stage, so neither the new animation nor
    // the clearing happens and "stand" remains on its track.
    node.setAnimation(0, "move", true);
    node.clearTracks();
    auto kept = node.detach();
    frame();
    EXPECT_EQ(static_cast<AnimationSp&>(*kept).animationOn(0), "stand");
}

TEST_F(AnimationSpTest, AStartBeforeTheOldEndTakesTheNextSlotAndOldEventsSayHasNew) {
    auto& node = app.root().add(make());
    std::vector<AnimationSpEvent> ends;
    node.addEventListener(SkeletonEventKind::end, [&](const AnimationSpEvent& e) { ends.push_back(e); });
    node.setAnimation(0, "attack", false);
    frame();
    node.clearTracks();
    node.setAnimation(0, "move", true);
    // The clearing is still queued, so slot 0 counts as taken by "attack" and "move" goes to slot
    // 1. The slot is picked at the call, before any frame runs.
    EXPECT_EQ(node.currentTrack(), 1);
    frame();
    frame();
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].animation, "attack");
    // By the time the end of "attack" is reported, "move" has already been started. The flag lets
    // a listener tell an animation that was replaced from one that simply ran out.
    EXPECT_TRUE(ends[0].hasNew);
    // An empty name marks a free slot, which is why the next start below goes back to 0.
    EXPECT_EQ(node.slotAnimation(0), "");
    EXPECT_EQ(node.slotAnimation(1), "move");
    node.setAnimation(0, "stand", true);  // the freed slot comes first
    EXPECT_EQ(node.currentTrack(), 0);
}

TEST_F(AnimationSpTest, ATimeScaleSetWhilePausedTakesEffectOnResume) {
    auto& node = app.root().add(make());
    node.setTimeScale(1.5f);
    node.pause();
    node.setTimeScale(2);
    frame();
    // Qualified to read the scale the base node really runs at, which is 0 while paused even
    // though 2 has been asked for.
    EXPECT_EQ(node.SkeletonNode::timeScale(), 0);
    node.resume();
    frame();
    // Resuming applies the latest request, 2, and not the 1.5 in force when the pause began.
    EXPECT_EQ(node.SkeletonNode::timeScale(), 2);
    node.resume();
    EXPECT_FALSE(node.paused());
}

}  // namespace
}  // namespace ondavel
