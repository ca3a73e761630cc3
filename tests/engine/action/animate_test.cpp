/*
 * Plays frame animations on a sprite and checks which frame is showing as engine time passes. The
 * fixture owns an engine whose stage holds one sprite that starts on a frame of width 1, while the
 * animation frames have widths 2, 3 and 4, so a list of widths records what was seen. The tests
 * start an action, let the fixture step the engine and sample the sprite, and then look at what is
 * left behind.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/action/actions.h"
#include "engine/core/error.h"
#include "engine/engine.h"
#include "engine/render/sprite_frame.h"
#include "engine/scene/sprite.h"
#include "support/logged_errors.h"

namespace ondavel {
namespace {

// Frames need no texture to be shown in turn; the width tells them apart.
std::shared_ptr<SpriteFrame> frameOfWidth(float width) {
    auto frame = std::make_shared<SpriteFrame>();
    frame->originalSize = {width, 10};
    return frame;
}

class Animate : public ::testing::Test {
protected:
    Engine engine;
    std::shared_ptr<SpriteFrame> original = frameOfWidth(1);
    std::vector<std::shared_ptr<SpriteFrame>> frames{frameOfWidth(2), frameOfWidth(3), frameOfWidth(4)};
    Sprite& sprite = engine.stage().add<Sprite>(original);

    // The widths of the frames shown, stepping through the middle of each frame's time.
    std::vector<float> widthsShown(int steps) {
        std::vector<float> widths;
        // Half a frame's time goes first, so samples fall at 0.05, 0.15, 0.25 and so on, away from
        // the frame boundaries where rounding could pick either neighbour.
        engine.step(0.05);
        for (int i = 0; i < steps; ++i) {
            widths.push_back(sprite.frame()->originalSize.width);
            engine.step(0.1);
        }
        widths.push_back(sprite.frame()->originalSize.width);
        return widths;
    }
};

TEST_F(Animate, ShowsEachFrameInTurnForEachLoopAndStaysOnTheLast) {
    sprite.runAction(animate(frames, 0.1, {.loops = 2}));
    // Two loops of three frames take 0.6 seconds; the seventh sample, at 0.65, falls after the
    // end.
    EXPECT_EQ(widthsShown(6), (std::vector<float>{2, 3, 4, 2, 3, 4, 4}));
    EXPECT_FALSE(sprite.hasActions());
    EXPECT_EQ(sprite.size().width, 4);
}

TEST_F(Animate, RestoresTheOriginalFrameAtTheEndOrWhenStopped) {
    sprite.runAction(animate(frames, 0.1, {.restoreOriginal = true}));
    EXPECT_EQ(widthsShown(3), (std::vector<float>{2, 3, 4, 1}));

    sprite.runAction(animate(frames, 0.1, {.restoreOriginal = true}));
    engine.step(0.15);
    EXPECT_EQ(sprite.frame(), frames[1]);
    sprite.stopAllActions();
    EXPECT_EQ(sprite.frame(), original);
}

TEST_F(Animate, ATargetThatIsNoSpriteIsAProgramError) {
    auto& plain = engine.stage().add<Node>();
    EXPECT_THROW(plain.runAction(animate(frames, 0.1)), ProgramError);
    test::ExpectLoggedErrors errors;
    // Behind the delay the animation starts inside a step, where the error is logged instead of
    // thrown to the caller.
    plain.runAction(sequence(delay(0.1), animate(frames, 0.1)));
    for (int i = 0; i < 10; ++i) engine.step(0.1);
    EXPECT_TRUE(errors.contains("not a sprite"));
    EXPECT_FALSE(plain.hasActions());
}

}  // namespace
}  // namespace ondavel
