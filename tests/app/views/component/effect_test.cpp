// The config-driven skeletal effect: how it faces and turns, when it is done, what it plays and what it refuses.
#include "app/views/component/effect.h"

#include <numbers>

#include <gtest/gtest.h>

#include "app/views/component/skeletal_fixture.h"
#include "support/logged_errors.h"

namespace ondavel {
namespace {

// Angles passed to play() are radians, anticlockwise from east, so south is three quarters of a
// turn. Rotation read back from a node is in degrees and clockwise, which is why π/2 gives -90 in
// the rotation test.
constexpr double kWest = std::numbers::pi;
constexpr double kEast = 0;
constexpr double kSouth = 1.5 * std::numbers::pi;

class EffectTest : public ::testing::Test {
protected:
    test::SkeletalFixture fx;
};

TEST_F(EffectTest, AFacedEffectPlaysItsFaceAndIsMirroredOnlyFacingWest) {
    auto& effect = fx.app.root().add<Effect>(EffectParams{.effectId = 7});
    // West and east share animation "3"; only the sign of scaleX tells them apart, -2 against 2. A
    // mirrored effect must get its positive scale back when it turns east again.
    effect.play(kWest);
    EXPECT_EQ(effect.playing(), "3");
    EXPECT_FLOAT_EQ(effect.scaleX(), -2);
    effect.play(kEast, "anything");  // a name the skeleton lacks is refused before the face is chosen
    EXPECT_FLOAT_EQ(effect.scaleX(), -2);
    effect.play(kEast);
    EXPECT_EQ(effect.playing(), "3");
    EXPECT_FLOAT_EQ(effect.scaleX(), 2);
    effect.play(kSouth);
    fx.frame();
    EXPECT_EQ(effect.playing(), "1");
    EXPECT_EQ(effect.animationOn(effect.currentTrack()), "1");
}

TEST_F(EffectTest, AnEffectTurnedToAnAngleFacesItClockwiseAsNodesTurn) {
    auto& effect = fx.app.root().add<Effect>(EffectParams{.effectId = 9});
    effect.play(std::numbers::pi / 2);  // north, a quarter turn anticlockwise
    EXPECT_FLOAT_EQ(effect.rotation(), -90);
}

TEST_F(EffectTest, ACountedEffectCallsBackOnceAfterItsLastPlayAndRemovesItself) {
    int calls = 0;
    auto& parent = fx.app.root().add<Node>();
    auto& effect = parent.add<Effect>(EffectParams{.effectId = 8, .callback = [&] { ++calls; }, .autoRemove = true});
    effect.play();
    // Effect 8 plays twice by default, the same count the next test passes explicitly. At 0.6 s
    // the plays are not over, and by 1.2 s both are.
    fx.run(0.6);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(parent.childCount(), 1u);
    fx.run(0.6);
    EXPECT_EQ(calls, 1);
    // The effect has removed itself by now, so only the parent may be asked; the effect reference
    // no longer names a live node.
    EXPECT_EQ(parent.childCount(), 0u);
}

TEST_F(EffectTest, AskingAgainForWhatPlaysChangesNothing) {
    auto& effect = fx.app.root().add<Effect>(EffectParams{.effectId = 8});
    effect.play();
    fx.frame();
    const int track = effect.currentTrack();
    // No facing, the default animation and a count of 2 match what already runs, so the track
    // number stays the same.
    effect.play(std::nullopt, Effect::kDefaultAnimation, 2);
    EXPECT_EQ(effect.currentTrack(), track);
    effect.play(std::nullopt, Effect::kDefaultAnimation, 1);  // another count starts it again
    EXPECT_NE(effect.currentTrack(), track);
    EXPECT_EQ(effect.playCount(), 1);
}

TEST_F(EffectTest, RefusesAnUnknownIdAndIgnoresAnAnimationItLacks) {
    // The constructor itself throws, so no node is needed to hold the effect.
    EXPECT_THROW(Effect(EffectParams{.effectId = 404}), ProgramError);
    auto& effect = fx.app.root().add<Effect>(EffectParams{.effectId = 8});
    effect.play(std::nullopt, "no_such");
    EXPECT_EQ(effect.playing(), "");
}

}  // namespace
}  // namespace ondavel
