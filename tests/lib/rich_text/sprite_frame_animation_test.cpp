/*
 * Steps an engine by chosen amounts and checks which frame an animation has reached, by its
 * one-based number and by the SpriteFrame its first child holds. Time passes only through
 * engine.step, so each expected number follows from the steps before it.
 */
#include "lib/rich_text/sprite_frame_animation.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/render/sprite_frame.h"
#include "engine/scene/sprite.h"

namespace ondavel {
namespace {

std::vector<std::shared_ptr<SpriteFrame>> frames(int count) {
    std::vector<std::shared_ptr<SpriteFrame>> list;
    for (int i = 0; i < count; ++i) {
        auto frame = std::make_shared<SpriteFrame>();
        frame->originalSize = {10.0F + static_cast<float>(i), 10};
        list.push_back(std::move(frame));
    }
    return list;
}

const SpriteFrame* shown(SpriteFrameAnimation& animation) {
    // The cast to a reference throws std::bad_cast when the first child is no Sprite, so the test
    // fails there instead of reading through null.
    return dynamic_cast<Sprite&>(*animation.children().front()).frame().get();
}

}  // namespace

TEST(SpriteFrameAnimation, AdvancesOneFrameAtMostPerEngineFrame) {
    Engine engine;
    const auto list = frames(3);
    auto& animation = engine.stage().add<SpriteFrameAnimation>(list, 0.25);
    EXPECT_EQ(animation.size(), Size(10, 10));
    EXPECT_EQ(shown(animation), list[0].get());
    engine.step(0.25);
    EXPECT_EQ(animation.frameNumber(), 2);
    // A slow frame advances one frame and carries the rest.
    engine.step(1.0);
    EXPECT_EQ(animation.frameNumber(), 3);
    EXPECT_EQ(shown(animation), list[2].get());
    // No time is added here: the slow step left 1.0 - 0.25 = 0.75 s over, which pays for one more
    // frame, and after frame 3 of 3 comes frame 1.
    engine.step(0);
    EXPECT_EQ(animation.frameNumber(), 1);
}

TEST(SpriteFrameAnimation, OnePassEndsOnTheFirstFrame) {
    Engine engine;
    auto& animation = engine.stage().add<SpriteFrameAnimation>(frames(2), 0.5, false);
    for (int i = 0; i < 6; ++i) engine.step(0.5);
    EXPECT_EQ(animation.frameNumber(), 1);
}

TEST(SpriteFrameAnimation, StandsStillOffTheStage) {
    Engine engine;
    SpriteFrameAnimation animation(frames(2), 0.1);
    engine.step(0.5);
    EXPECT_EQ(animation.frameNumber(), 1);
}

}  // namespace ondavel
