#include "engine/platform/frame_loop.h"

#include <gtest/gtest.h>

#include "engine/core/error.h"
#include "engine/engine.h"
#include "engine/platform/frame_surface.h"
#include "support/logged_errors.h"

namespace ondavel {
namespace {

constexpr double kFrame = 1.0 / 60;

// A surface whose drawing takes `drawTime` on the manual clock; `onFrame` runs at each poll and may stop the loop.
struct FakeSurface : FrameSurface {
    ManualClock& clock;
    int polls = 0;
    int draws = 0;
    bool minimised = false;
    double drawTime = 0;
    std::function<bool(int poll)> onFrame;

    explicit FakeSurface(ManualClock& c) : clock(c) {}
    bool pollInput() override { return onFrame ? onFrame(++polls) : true; }
    bool canDraw() const override { return !minimised; }
    void present() override {
        ++draws;
        clock.advance(drawTime);
    }
};

// An engine on a manual clock, with a loop that sleeps by moving that clock, and a record of each step's length.
struct Rig {
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    Engine eng{{.clock = clock}};
    FakeSurface surface{*clock};
    std::vector<double> sleeps;
    std::vector<double> steps;
    Lifetime owner;
    FrameLoop loop{surface, {.sleep = [this](double s) {
                       sleeps.push_back(s);
                       clock->advance(s);
                   }}};

    Rig() {
        eng.scheduler().everyFrame(owner, [this](double dt) { steps.push_back(dt); });
    }
    // Runs `frames` frames, then stops from inside the last.
    void run(int frames) {
        surface.polls = 0;
        surface.onFrame = [this, frames](int poll) {
            if (poll == frames) loop.stop();
            return true;
        };
        loop.run();
    }
};

}  // namespace

TEST(FrameLoop, CapsAtSixtyFramesBySleepingToEachDeadline) {
    Rig rig;
    rig.surface.drawTime = 0.004;
    rig.run(60);
    EXPECT_EQ(rig.surface.draws, 60);
    EXPECT_NEAR(rig.clock->now(), 59 * kFrame + 0.004, 1e-9);  // a second for sixty frames, not less
    ASSERT_EQ(rig.sleeps.size(), 59U);  // one wait between frames, none once stopped: no spinning
    for (double s : rig.sleeps) EXPECT_NEAR(s, kFrame - 0.004, 1e-9);
    for (size_t i = 1; i < rig.steps.size(); ++i) EXPECT_NEAR(rig.steps[i], kFrame, 1e-9);
}

TEST(FrameLoop, LateFramesCatchUpButAStallIsClampedAndNotReplayed) {
    Rig rig;
    rig.surface.onFrame = [&](int poll) {
        // Frame 3 draws late by less than a frame: the wait after frame 4 is shortened to keep the pace.
        rig.surface.drawTime = poll == 3 ? 0.024 : poll == 6 ? 2.0 : 0;
        if (poll == 9) rig.loop.stop();
        return true;
    };
    rig.loop.run();
    ASSERT_EQ(rig.steps.size(), 9U);
    EXPECT_NEAR(rig.steps[3], 0.024, 1e-9);
    EXPECT_NEAR(rig.sleeps[2], 2 * kFrame - 0.024, 1e-9);
    EXPECT_NEAR(rig.steps[6], 0.1, 1e-9);  // the stall: the engine never steps more than the longest step
    EXPECT_NEAR(rig.steps[7], kFrame, 1e-9);
    EXPECT_NEAR(rig.steps[8], kFrame, 1e-9);  // the schedule starts afresh: no burst of frames after the stall
}

TEST(FrameLoop, MinimisedWindowIsNotDrawnButTheEngineRunsSlowly) {
    Rig rig;
    rig.surface.minimised = true;
    rig.run(5);
    EXPECT_EQ(rig.surface.draws, 0);
    EXPECT_EQ(rig.steps.size(), 5U);
    ASSERT_EQ(rig.sleeps.size(), 4U);
    for (double s : rig.sleeps) EXPECT_NEAR(s, 0.1, 1e-9);
    rig.surface.minimised = false;
    rig.run(2);
    EXPECT_EQ(rig.surface.draws, 2);
}

TEST(FrameLoop, QuitEndsTheLoopBeforeTheFrameSteps) {
    Rig rig;
    rig.surface.onFrame = [](int poll) { return poll < 4; };
    rig.loop.run();
    EXPECT_EQ(rig.steps.size(), 3U);
    EXPECT_EQ(rig.surface.draws, 3);
}

TEST(FrameLoop, TheEngineAskedToQuitEndsTheLoopAfterThatFrame) {
    Rig rig;
    rig.eng.scheduler().after(rig.owner, 2.5 * kFrame, [&] { rig.eng.quit(); });
    rig.loop.run();
    EXPECT_EQ(rig.surface.draws, 4);
    EXPECT_EQ(rig.sleeps.size(), 3U);  // no wait after the last frame
}

TEST(FrameLoop, AFrameThatThrowsIsLoggedAndTheLoopGoesOn) {
    test::ExpectLoggedErrors errors;
    Rig rig;
    int ticks = 0;
    rig.eng.scheduler().everyFrame(rig.owner, [&](double) {
        if (++ticks == 2) throw ProgramError("broken layout");
    });
    rig.surface.onFrame = [&](int poll) {
        if (poll == 3) throw std::runtime_error("bad event");
        if (poll == 5) rig.loop.stop();
        return true;
    };
    rig.loop.run();
    EXPECT_TRUE(errors.contains("broken layout"));
    EXPECT_TRUE(errors.contains("bad event"));
    EXPECT_EQ(rig.surface.draws, 5);
}

}  // namespace ondavel
