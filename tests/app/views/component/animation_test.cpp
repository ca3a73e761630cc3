/*
 * Drives frame-by-frame animations by hand, without stepping the engine, so that each tick is an
 * exact amount of time. A fixture writes a small config table to a scratch directory and registers
 * frames that carry a size, then the tests build views from the rows and call the shared animation
 * manager's update. A view looks up its row and frames, its animation joins the manager on play,
 * and the manager moves it on until it ends, stops or leaves the stage. Several tests change the
 * manager's contents from a callback within a tick. The last test parses the table format
 * directly.
 */
#include "app/views/component/animation.h"

#include <fstream>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/app.h"
#include "app/views/component/animation_mgr.h"
#include "app/views/component/animation_view.h"
#include "config/animation_row.h"
#include "engine/core/error.h"
#include "engine/engine.h"
#include "engine/io/file_system.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/sprite_frame_cache.h"
#include "support/paths.h"

namespace ondavel {
namespace {

namespace fs = std::filesystem;
using ::testing::ThrowsMessage;

// Intervals are in milliseconds and a times of 0 means endless. Row 2 thus lasts 2 frames * 300 ms
// * 5 = 3 s. Row 4 asks for nine frames from net_3 on, of which the fixture registers two, so
// loading it must fail.
constexpr std::string_view kTable = R"([
{"id": 1, "frameName": "fish_01_1_%02d", "start": 1, "length": 7, "interval": 200, "times": 0, "scale": 1},
{"id": 2, "frameName": "fish_01_2_%02d", "start": 1, "length": 2, "interval": 300, "times": 5, "scale": 1},
{"id": 3, "frameName": "net_%d", "start": 3, "length": 2, "interval": 250, "times": 1, "scale": 0.8},
{"id": 4, "frameName": "net_%d", "start": 3, "length": 9, "interval": 250, "times": 1}
])";

struct Room : ::testing::Test {
    // The engine is declared before the app, so it is built first and destroyed last.
    Engine engine;
    App app;

    Room() {
        const fs::path root = test::scratchDir();
        fs::create_directories(root / "config");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before anything reads it.
        std::ofstream(root / "config/animation.json") << kTable;
        engine.files().addSearchPath(root);
        for (int i = 1; i <= 7; ++i) addFrame(fmt::format("fish_01_1_{:02d}.png", i), 60, 30);
        for (int i = 1; i <= 2; ++i) addFrame(fmt::format("fish_01_2_{:02d}.png", i), 60, 30);
        for (int i = 3; i <= 4; ++i) addFrame(fmt::format("net_{}.png", i), 80, 70);
    }

    void addFrame(const std::string& name, float width, float height) {
        auto frame = std::make_shared<SpriteFrame>();
        frame->originalSize = {width, height};
        // The map keeps its own share before the pointer is moved into the engine's cache, so that
        // a view's frame can later be recognised by pointer.
        frames[name] = frame;
        engine.frames().add(name, std::move(frame));
    }

    // The number of the frame a view shows under `pattern` ("fish_01_2_{:02d}"), 0 for none of them.
    int shown(const AnimationView& view, std::string_view pattern, int count) const {
        // Compares pointers, not contents, because frames of one series share the same size. A
        // name that was never registered makes at() throw.
        for (int i = 1; i <= count; ++i)
            if (view.frame() == frames.at(fmt::format(fmt::runtime(pattern), i) + ".png")) return i;
        return 0;
    }

    void tick(double dt, int times = 1) {
        // Calls the manager directly, so one call is one tick of exactly this length.
        for (int i = 0; i < times; ++i) animationMgr().update(dt);
    }

    std::map<std::string, std::shared_ptr<SpriteFrame>> frames;
};

}  // namespace

TEST_F(Room, AFinitePlayEndsOnItsLastFrameAndCallsBack) {
    int finished = 0;
    auto& view = engine.stage().add<AnimationView>(AnimationViewParams{.resId = 2, .callback = [&] { ++finished; }});
    EXPECT_DOUBLE_EQ(view.getTotalTime(), 3.0);
    view.play();
    std::vector<int> seen{shown(view, "fish_01_2_{:02d}", 2)};
    for (int i = 0; i < 10; ++i) {
        tick(0.3);
        seen.push_back(shown(view, "fish_01_2_{:02d}", 2));
    }
    // The first entry is the frame shown by play itself, then ten ticks follow. The tenth would
    // wrap to frame 1 but completes the fifth round, so frame 2 stays on show.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 2}));
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(view.getAnimation().isStopped());
    // Further ticks neither call back again nor move the frame, because the ended animation is
    // stopped.
    tick(0.3, 4);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(shown(view, "fish_01_2_{:02d}", 2), 2);
}

TEST_F(Room, AnEndlessPlayCyclesOneFrameAtMostPerTick) {
    auto& view = engine.stage().add<AnimationView>(AnimationViewParams{.resId = 1});
    EXPECT_TRUE(view.getAnimation().isLoop());
    EXPECT_DOUBLE_EQ(view.getTotalTime(), 0);
    view.play();
    // One second covers five intervals of 200 ms, yet the view moves a single frame, from 1 to 2.
    tick(1.0);
    EXPECT_EQ(shown(view, "fish_01_1_{:02d}", 7), 2);
    // Six more ticks go from 2 through 7 and wrap to 1.
    tick(0.2, 6);
    EXPECT_EQ(shown(view, "fish_01_1_{:02d}", 7), 1);
    tick(0.2, 100);
    EXPECT_FALSE(view.getAnimation().isStopped());
}

TEST_F(Room, StopPauseAndResume) {
    auto& view = engine.stage().add<AnimationView>(AnimationViewParams{.resId = 2});
    Animation& animation = view.getAnimation();
    view.play();
    // Three steps over two frames: 1, 2, 1, 2.
    tick(0.3, 3);
    EXPECT_EQ(animation.getFrameIndex(), 2);

    view.pause();
    tick(0.3, 5);
    EXPECT_EQ(animation.getFrameIndex(), 2);
    view.resume();
    tick(0.3);
    EXPECT_EQ(animation.getFrameIndex(), 1);

    // A stop keeps the frame shown until the next play, which starts over with a fresh count.
    view.stop();
    EXPECT_EQ(shown(view, "fish_01_2_{:02d}", 2), 1);
    tick(0.3, 3);
    EXPECT_EQ(animation.getFrameIndex(), 1);
    view.play();
    // A full play takes ten ticks, and nine leave it running. Had the four steps before the stop
    // still counted, it would have ended by now.
    tick(0.3, 9);
    EXPECT_FALSE(animation.isStopped());
    tick(0.3);
    EXPECT_TRUE(animation.isStopped());
}

TEST_F(Room, RowsLoadTheirFramesSizeAndScaleOnce) {
    auto& view = engine.stage().add<AnimationView>(AnimationViewParams{.resId = 3, .name = "net"});
    EXPECT_EQ(view.name(), "net");
    // The size comes from the registered net frames and stays unscaled; the row's 0.8 is applied
    // as the node's scale.
    EXPECT_EQ(view.size(), Size(80, 70));
    EXPECT_FLOAT_EQ(view.scale(), 0.8F);
    EXPECT_DOUBLE_EQ(view.getConfigScale(), 0.8);
    EXPECT_EQ(view.getAnimation().getFrameCount(), 2);

    view.play({.resId = 1});
    tick(0.2, 2);
    // Setting the row that is already loaded changes nothing, so the play stays at frame 3 instead
    // of starting over.
    view.setResId(1);
    EXPECT_EQ(view.getAnimation().getFrameIndex(), 3);
    EXPECT_DOUBLE_EQ(view.getConfigScale(), 1);

    EXPECT_THAT([&] { view.setResId(99); }, ThrowsMessage<ProgramError>("animation config id[99] is invalid"));
    // The row exists, but net_5 and the frames after it were not registered, so the failure comes
    // from the frames and not from the id.
    EXPECT_THROW(view.setResId(4), ProgramError);
}

TEST_F(Room, ACallbackMayRemoveOrDestroyItsOwnView) {
    auto& removed = engine.stage().add<AnimationView>(AnimationViewParams{.resId = 3, .autoRemove = true});
    Animation* removedAnimation = &removed.getAnimation();
    auto& destroyed = engine.stage().add<AnimationView>(AnimationViewParams{.resId = 3});
    // The detached pointer is discarded at once, which destroys the view inside its own callback.
    // The manager must not touch that animation after the callback returns.
    destroyed.setCallback([&] { destroyed.detach(); });
    removed.play();
    destroyed.play();
    // Row 3 plays two frames once, so both views finish on the second tick and their callbacks run
    // within it.
    tick(0.25, 2);
    EXPECT_EQ(removed.parent(), nullptr);
    EXPECT_FALSE(animationMgr().contains(*removedAnimation));
    EXPECT_EQ(animationMgr().size(), 0u);
}

TEST_F(Room, APooledViewLeavesTheTickerAndComesBackFromItsFirstFrame) {
    auto& coin = engine.stage().add<AnimationView>(AnimationViewParams{.resId = 1});
    coin.play();
    tick(0.2, 3);
    // Leaving the stage takes the animation out of the manager, so a view kept in a pool costs no
    // ticks and isn't moved while it waits.
    std::unique_ptr<Node> pooled = coin.detach();
    EXPECT_FALSE(animationMgr().contains(coin.getAnimation()));
    engine.stage().addChild(std::move(pooled));
    coin.stop();
    coin.play();
    // It was at frame 4 when it was pooled, so showing frame 1 proves that stop and play restart
    // it.
    EXPECT_EQ(shown(coin, "fish_01_1_{:02d}", 7), 1);
    tick(0.2);
    EXPECT_EQ(coin.getAnimation().getFrameIndex(), 2);
}

TEST_F(Room, WithinOneTickTheLastRequestWins) {
    auto& first = engine.stage().add<AnimationView>(AnimationViewParams{.resId = 3});
    auto& second = engine.stage().add<AnimationView>(AnimationViewParams{.resId = 1});
    auto& third = engine.stage().add<AnimationView>(AnimationViewParams{.resId = 1});
    // A local that never joins the stage: its animation can be played and removed through the
    // manager all the same.
    AnimationView late(AnimationViewParams{.resId = 1});
    first.setCallback([&] {
        // Off the stage and back: removed, then added again.
        engine.stage().add(second.detach());
        second.play();
        // Added, then removed.
        late.play();
        late.getAnimation().destroy();
        // Removed for good, before its turn in this tick.
        third.getAnimation().destroy();
    });
    first.play();
    second.play();
    third.play();
    // The first tick moves all three views to frame 2. On the second, the first view ends and its
    // callback changes the others before their turn.
    tick(0.25, 2);
    // Neither the removed nor the re-added one moved again in the tick of the change.
    EXPECT_EQ(second.getAnimation().getFrameIndex(), 2);
    EXPECT_EQ(third.getAnimation().getFrameIndex(), 2);
    EXPECT_TRUE(animationMgr().contains(second.getAnimation()));
    EXPECT_FALSE(animationMgr().contains(late.getAnimation()));
    EXPECT_FALSE(animationMgr().contains(third.getAnimation()));

    // The view that was added again moves on to 3, the removed one stays at 2, and the one added
    // and removed in the same tick never left frame 1.
    tick(0.25);
    EXPECT_EQ(second.getAnimation().getFrameIndex(), 3);
    EXPECT_EQ(third.getAnimation().getFrameIndex(), 2);
    EXPECT_EQ(late.getAnimation().getFrameIndex(), 1);
}

TEST_F(Room, AnAnimationStartedInATickFirstMovesInTheNext) {
    AnimationView later(AnimationViewParams{.resId = 1});
    auto& first = engine.stage().add<AnimationView>(AnimationViewParams{.resId = 3});
    first.setCallback([&] { later.play(); });
    first.play();
    // The callback starts the other animation during the second tick, where it stays on frame 1;
    // the tick after that moves it to 2.
    tick(0.25, 2);
    EXPECT_EQ(later.getAnimation().getFrameIndex(), 1);
    tick(0.25);
    EXPECT_EQ(later.getAnimation().getFrameIndex(), 2);
}

}  // namespace ondavel

namespace ondavel {

TEST(AnimationTable, TheShippedRowsParseAndBadPatternsAreRefused) {
    std::ifstream in(test::sourceDir() / "assets/config/animation.json");
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto table = ConfigTable<AnimationRow>::parse("animation.json", text);
    ASSERT_NE(table.find(2), nullptr);
    // The row starts at 1, so its second frame is number 2, padded to two digits by %02d and given
    // the .png ending.
    EXPECT_EQ(table.find(2)->frame(2), "fish_01_2_02.png");
    EXPECT_DOUBLE_EQ(table.find(5)->scale, 0.8);

    // Each row has a single defect: two placeholders, a conversion other than %d, and a length of
    // zero. They leave out the scale just as row 4 of the table above does, so that isn't what
    // gets them refused.
    for (const char* row :
         {R"([{"id": 1, "frameName": "a_%d_%d", "start": 1, "length": 2, "interval": 1, "times": 0}])",
          R"([{"id": 1, "frameName": "a_%n", "start": 1, "length": 2, "interval": 1, "times": 0}])",
          R"([{"id": 1, "frameName": "a_%d", "start": 1, "length": 0, "interval": 1, "times": 0}])"})
        EXPECT_THROW(ConfigTable<AnimationRow>::parse("animation.json", row), ProgramError) << row;
}

}  // namespace ondavel
