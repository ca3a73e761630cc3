// The skeleton runtime: what its text may hold, how keyed tracks pose the bones, and which events a track reports
// when, over loops, long frames, replacements and clears.
#include "engine/scene/skeleton_node.h"

#include <gtest/gtest.h>

#include "engine/engine.h"

namespace ondavel {
namespace {

// The numbers are chosen so that poses can be worked out by hand. Bone 1 is the arm, set up at x
// 10 and turned by 5. At time t within a loop, "wave" adds a turn of 90t and a rise of 20t, and
// its "hit" falls at the middle of the loop. "grow" takes the x scale from 1 to 3 over two
// seconds, so it is 1 + t, and leaves the y scale at 1.
constexpr const char* kArm = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 10, "y": 0, "rotation": 5}],
  "slots": [{"name": "hand", "bone": "arm"}],
  "animations": {
    "wave": {"duration": 1,
             "bones": {"arm": {"rotate": [[0, 0], [1, 90]], "translate": [[0, 0, 0], [1, 0, 20]]}},
             "events": [{"time": 0.5, "name": "hit", "string": "left"}]},
    "grow": {"duration": 2, "bones": {"arm": {"scale": [[0, 1, 1], [2, 3, 1]]}}}
  }
})";

std::shared_ptr<const SkeletonData> arm(float scale = 1) {
    std::string error;
    auto data = SkeletonData::parse(kArm, scale, error);
    EXPECT_TRUE(data) << error;
    return std::make_shared<const SkeletonData>(std::move(*data));
}

class SkeletonNodeTest : public ::testing::Test {
protected:
    // Adds a fresh node to the stage on each call, so a test calls it once and keeps the
    // reference. The four kinds go into one vector, which lets a test check the order between
    // kinds and not just how often each came.
    SkeletonNode& node() {
        auto& n = engine.stage().add<SkeletonNode>(arm());
        for (auto kind :
             {SkeletonEventKind::start, SkeletonEventKind::end, SkeletonEventKind::complete, SkeletonEventKind::event})
            n.setListener(kind, [this](const SkeletonEvent& e) { events.push_back(e); });
        return n;
    }
    // Flattens each event to kind, track and loop count, so "complete0:1" is a completion on track
    // 0 with one loop done. Names and values are left out and have to be checked on the events
    // themselves.
    std::vector<std::string> kinds() const {
        std::vector<std::string> out;
        for (const auto& e : events) {
            // Indexed by the numeric value of the kind, so the order here has to follow the
            // enum's.
            const char* names[] = {"start", "end", "complete", "event"};
            out.push_back(std::string(names[static_cast<int>(e.kind)]) + std::to_string(e.track) + ":" +
                          std::to_string(e.loopCount));
        }
        return out;
    }

    Engine engine;
    std::vector<SkeletonEvent> events;
};

TEST(SkeletonData, RefusesTextsThatAreNoSkeleton) {
    struct Case {
        const char* what;
        const char* text;
    };
    // Apart from the first, each text is well-formed JSON and breaks one rule of the format, so a
    // failure points at that rule. In the order case, for example, a key at 0.2 follows one at
    // 0.5.
    for (const Case& c : {
             Case{"not JSON", "{"},
             Case{"no bones", R"({"bones": []})"},
             Case{"a parent that comes later", R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})"},
             Case{"a bone named twice", R"({"bones": [{"name": "a"}, {"name": "a"}]})"},
             Case{"a slot on no bone", R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "x"}]})"},
             Case{"no duration", R"({"bones": [{"name": "a"}], "animations": {"x": {}}})"},
             Case{"keys out of order",
                  R"({"bones": [{"name": "a"}], "animations": {"x": {"duration": 1,
                      "bones": {"a": {"rotate": [[0.5, 1], [0.2, 2]]}}}}})"},
             Case{"a key too short",
                  R"({"bones": [{"name": "a"}], "animations": {"x": {"duration": 1,
                      "bones": {"a": {"translate": [[0.5, 1]]}}}}})"},
             Case{"an unknown track",
                  R"({"bones": [{"name": "a"}], "animations": {"x": {"duration": 1, "bones": {"a": {"spin": []}}}}})"},
         }) {
        std::string error;
        EXPECT_FALSE(SkeletonData::parse(c.text, 1, error)) << c.what;
        // A refusal also has to say why, as callers such as arm() print this text.
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

TEST_F(SkeletonNodeTest, KeysAddToTheSetupPoseBetweenTheirTimes) {
    auto& n = node();
    Node& bone = n.boneNode(1);
    EXPECT_FLOAT_EQ(bone.rotation(), 5);
    n.setAnimation(0, "wave", true);
    // A quarter of the way through, the turn is 90 x 0.25 = 22.5 on top of the setup's 5, and the
    // rise is 20 x 0.25 = 5 on top of 0. The x offset is keyed at 0 throughout, so x keeps its
    // setup value of 10.
    engine.step(0.25);
    EXPECT_FLOAT_EQ(bone.rotation(), 5 + 22.5f);
    EXPECT_FLOAT_EQ(bone.x(), 10);
    EXPECT_FLOAT_EQ(bone.y(), 5);
    // A later track overrides only what it keys: the scale, not the turn.
    n.setAnimation(1, "grow", true);
    engine.step(0.25);  // wave at 0.5, grow at 0.25
    // Each track runs on its own clock: "grow" began a quarter second later, so its x scale is 1 +
    // 2 x 0.25 / 2 = 1.25, while the turn from track 0 has reached 45.
    EXPECT_FLOAT_EQ(bone.rotation(), 5 + 45);
    EXPECT_FLOAT_EQ(bone.scaleX(), 1.25f);
    EXPECT_FLOAT_EQ(bone.scaleY(), 1);
    // Takes effect at once, without another step.
    n.setBonesToSetupPose();
    EXPECT_FLOAT_EQ(bone.rotation(), 5);
}

TEST_F(SkeletonNodeTest, ScaleMultipliesPositionsButNotAngles) {
    // At a scale of 2 the arm's setup x goes from 10 to 20 and the last translate key from 20 to
    // 40, while the setup angle stays 5.
    auto data = arm(2);
    EXPECT_FLOAT_EQ(data->bones()[1].position.x, 20);
    EXPECT_FLOAT_EQ(data->bones()[1].rotation, 5);
    EXPECT_FLOAT_EQ(data->findAnimation("wave")->bones[1].keys[1].b, 40);  // the move, after the turn
}

TEST_F(SkeletonNodeTest, ALoopReportsEachCompletionAndEachKeyedEventOnce) {
    auto& n = node();
    n.setAnimation(0, "wave", true);
    engine.step(0.4);
    engine.step(0.4);  // 0.8: the event at 0.5
    engine.step(0.4);  // 1.2: first loop completes
    engine.step(2.0);  // 3.2: two more loops, two more events
    // An event carries the loops finished before it and a completion counts the loop it ends,
    // hence event0:0 and then complete0:1. The last step runs from 1.2 to 3.2 and passes 1.5, 2,
    // 2.5 and 3, which must come out in that order although one step covers them all.
    EXPECT_EQ(kinds(), (std::vector<std::string>{"start0:0", "event0:0", "complete0:1", "event0:1", "complete0:2",
                                                 "event0:2", "complete0:3"}));
    EXPECT_EQ(events[1].name, "hit");
    EXPECT_EQ(events[1].value, "left");
    EXPECT_TRUE(events[1].hasData);
}

TEST_F(SkeletonNodeTest, AOneShotCompletesOnceAndHoldsItsLastPoseUntilCleared) {
    auto& n = node();
    n.setAnimation(0, "wave", false);
    // Five seconds overshoot the one-second animation, yet the event at 0.5 is still reported. The
    // second step finds it finished and must add nothing.
    engine.step(5);
    engine.step(5);
    EXPECT_EQ(kinds(), (std::vector<std::string>{"start0:0", "event0:0", "complete0:1"}));
    EXPECT_FLOAT_EQ(n.boneNode(1).rotation(), 95);
    EXPECT_EQ(n.animationOn(0), "wave");
    n.clearTracks();
    engine.step(0.1);
    // The end carries the one loop that was completed. Clearing drops the track but leaves the
    // bone where the animation put it, at 5 + 90 = 95.
    EXPECT_EQ(kinds().back(), "end0:1");
    EXPECT_EQ(n.trackCount(), 0u);
    EXPECT_FLOAT_EQ(n.boneNode(1).rotation(), 95);
}

TEST_F(SkeletonNodeTest, ReplacingATrackEndsTheOldAnimationFirst) {
    auto& n = node();
    n.setAnimation(0, "wave", true);
    engine.step(0.1);
    n.setAnimation(0, "grow", true);
    engine.step(0.1);
    // No loop was finished after 0.1 seconds, so the end reports 0 and no completion comes with
    // it.
    EXPECT_EQ(kinds(), (std::vector<std::string>{"start0:0", "end0:0", "start0:0"}));
    EXPECT_EQ(n.animationOn(0), "grow");
}

TEST_F(SkeletonNodeTest, TimeScaleZeroHoldsEveryTrackAndAnUnknownNameChangesNothing) {
    auto& n = node();
    n.setAnimation(0, "wave", true);
    n.setTimeScale(0);
    // Ten seconds would be ten loops of "wave" at normal speed. The start is still reported at a
    // time scale of zero, but no keyed event or completion follows.
    engine.step(10);
    n.setAnimation(0, "nothing", true);
    EXPECT_EQ(n.animationOn(0), "wave");
    EXPECT_EQ(kinds(), (std::vector<std::string>{"start0:0"}));
}

TEST_F(SkeletonNodeTest, AListenerMayRemoveItsNodeAndWhatItStartsWaitsForTheNextUpdate) {
    auto& n = node();
    int starts = 0;
    n.setListener(SkeletonEventKind::start, [&](const SkeletonEvent&) {
        ++starts;
        n.setAnimation(0, "wave", true);  // restarts at every start: one a frame, never a spin
    });
    // The node is removed from inside its own update, so the update has to cope with that. After
    // the step in which this runs, the checks go through the stage and the counter and no longer
    // through n.
    n.setListener(SkeletonEventKind::complete, [&](const SkeletonEvent&) { n.removeFromParent(); });
    n.setAnimation(0, "wave", false);
    engine.step(0.1);
    engine.step(0.1);
    EXPECT_EQ(starts, 2);
    // The animation set by the second start begins afresh in this step, and 1.0 takes it exactly
    // to its end.
    engine.step(1.0);  // the third start, and the one-shot completes: the node goes
    engine.step(1.0);
    EXPECT_EQ(starts, 3);
    EXPECT_EQ(engine.stage().childCount(), 0u);
}

}  // namespace
}  // namespace ondavel
