/*
 * Checks how JobScheduler shares out each frame's time among jobs, and what ends, holds or removes
 * a job. Work functions record what ran, and where time matters they move the manual clock
 * themselves, so an item costs exactly as long as the test says. Jobs are added, run() starts
 * them, and each call of frame() then gives the scheduler one turn. Several tests remove, stop or
 * destroy things from inside a work function or a completion, where the scheduler is in the middle
 * of its own loop.
 */
#include "lib/jobs/job_scheduler.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/engine.h"
#include "support/logged_errors.h"

namespace ondavel {
namespace {

// As an estimate, this keeps an item from sharing a frame with one that ran before it, which the
// tests use to spread items over frames.
constexpr double budget = JobScheduler::MAX_TIME_PER_FRAME;

class Jobs : public ::testing::Test {
protected:
    // One frame of `dt` seconds: the clock moves, then the engine steps.
    void frame(double dt = 1.0 / 60) {
        clock->advance(dt);
        engine.step(dt);
    }
    // Items 0..count-1.
    static std::vector<int> items(int count) {
        std::vector<int> out;
        for (int i = 0; i < count; ++i) out.push_back(i);
        return out;
    }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    // The engine runs on the same clock that the tests move. `jobs` comes after it and so is
    // dropped before it, and is a pointer so that a test can drop it early.
    Engine engine{EngineOptions{.clock = clock}};
    std::unique_ptr<JobScheduler> jobs = std::make_unique<JobScheduler>();
    Lifetime owner;
};

}  // namespace

TEST_F(Jobs, SpendsTheBudgetOfEachFrameAndAlwaysRunsOneItem) {
    struct Case {
        const char* name;
        // How far the work function moves the clock for each item.
        double itemSeconds;
        double estimate;
        int firstFrame;  // items run in the first frame
    };
    // Items of 4 ms start at 0, 4 and 8 ms, and a fourth would start at 12. Items of 3 ms
    // estimated at 5 would be expected to end at 5, 8 and 11 ms, and the third is put off. An item
    // of 20 ms still runs, as the first of its frame. The counts depend on MAX_TIME_PER_FRAME and
    // may change with it.
    const Case cases[] = {
        {"instant items estimated at the whole budget", 0, budget, 1},
        {"estimate above the budget is capped", 0, 1.0, 1},
        {"instant items estimated at nothing", 0, 0, 100},
        {"items of 4 ms", 0.004, 0, 3},
        {"items of 3 ms estimated at 5 ms", 0.003, 0.005, 2},
        {"items slower than the budget", 0.02, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        JobScheduler scheduler;
        std::vector<uint64_t> frames;
        int completions = 0;
        scheduler.addJob<int>(
            owner, items(100),
            [&](int&) {
                frames.push_back(engine.frame());
                clock->advance(c.itemSeconds);
            },
            {.evaluateTime = c.estimate, .onComplete = [&](bool done) { completions += done ? 1 : 100; }});
        scheduler.run();
        // run() itself runs no item, so the first ones belong to the next frame. With at least one
        // item a frame, 100 items end well within the 200 frames allowed below.
        const uint64_t first = engine.frame() + 1;
        while (scheduler.isRunning() && engine.frame() < first + 200) frame();
        ASSERT_EQ(frames.size(), 100U);
        EXPECT_EQ(std::count(frames.begin(), frames.end(), first), c.firstFrame);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(scheduler.jobCount(), 0U);
    }
}

TEST_F(Jobs, AnItemEstimatedAtTheWholeBudgetRunsOnlyFirstInItsFrame) {
    std::vector<std::string> ran;
    // `name` is captured by value because the loop variable is gone by the time the items run.
    for (const char* name : {"a", "b"})
        jobs->addJob<int>(owner, items(2), [&, name](int& i) { ran.push_back(name + std::to_string(i)); },
                          {.evaluateTime = budget});
    jobs->run();
    std::vector<std::vector<std::string>> perFrame;
    for (int i = 0; i < 5; ++i) {
        ran.clear();
        frame();
        perFrame.push_back(ran);
    }
    using Frames = std::vector<std::vector<std::string>>;
    // b0 waits for a frame of its own although a1 took no time, so the estimate counts across jobs
    // and not just within one.
    EXPECT_EQ(perFrame, (Frames{{"a0"}, {"a1"}, {"b0"}, {"b1"}, {}}));
    EXPECT_FALSE(jobs->isRunning());
}

TEST_F(Jobs, DelayHoldsEachItemIncludingTheFirst) {
    std::vector<double> times;
    jobs->addJob<int>(owner, items(3), [&](int&) { times.push_back(clock->now()); }, {.delay = 1});
    jobs->run();
    // Steps of 0.25 are exact in binary, so the times can be compared for equality. Seen at 0.25,
    // the first item runs at 1.25 and each later one a second after the last.
    for (int i = 0; i < 16; ++i) frame(0.25);  // first seen at 0.25
    EXPECT_EQ(times, (std::vector<double>{1.25, 2.25, 3.25}));
}

TEST_F(Jobs, JobsAddedDuringAFrameStartInTheNextOne) {
    std::vector<std::string> ran;
    JobHandle added = JobHandle::none;
    const JobHandle first = jobs->addJob<int>(owner, items(1), [&](int&) {
        ran.push_back("first");
        // Adds a job and calls run() while the scheduler is inside a frame; neither may bring the
        // new job into that frame.
        added = jobs->addJob<int>(owner, items(1), [&](int&) { ran.push_back("added"); });
        jobs->run();
    });
    // The whole-budget estimate keeps this job out of the first frame, where "first" has already
    // run. In the second frame second0 comes first, "added" still fits after it, and second1 has
    // to wait.
    jobs->addJob<int>(owner, items(2), [&](int& i) { ran.push_back("second" + std::to_string(i)); },
                      {.evaluateTime = budget});
    EXPECT_EQ(first, JobHandle{1});
    jobs->run();
    frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"first"}));
    // Handles count up from 1 in the order of adding, so the job added during the frame is the
    // third.
    EXPECT_EQ(added, JobHandle{3});
    frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second0", "added"}));
}

TEST_F(Jobs, ARemovedJobRunsNothingMoreAndDoesNotComplete) {
    std::vector<std::string> ran;
    JobHandle other = JobHandle::none;
    JobHandle self = JobHandle::none;
    bool completed = false;
    // The lambda reads `other` by reference, since that handle is set only after this job has been
    // added.
    jobs->addJob<int>(owner, items(1), [&](int&) {
        ran.push_back("remover");
        jobs->removeJob(other);
    });
    other = jobs->addJob<int>(owner, items(3), [&](int&) { ran.push_back("other"); },
                              {.onComplete = [&](bool) { completed = true; }});
    self = jobs->addJob<int>(owner, items(3),
                             [&](int&) {
                                 ran.push_back("self");
                                 jobs->removeJob(self);
                             },
                             {.onComplete = [&](bool) { completed = true; }});
    jobs->run();
    // In one frame the remover ends "other" before its turn, and "self" ends itself with two items
    // left. The second frame shows that neither comes back.
    frame();
    frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"remover", "self"}));
    EXPECT_FALSE(completed);
    EXPECT_EQ(jobs->jobCount(), 0U);
    EXPECT_FALSE(jobs->isRunning());
}

TEST_F(Jobs, AJobStandsStillWhileItsOwnerIsPausedAndEndsWithIt) {
    auto victim = std::make_unique<Lifetime>();
    Lifetime paused;
    std::vector<std::string> ran;
    int completions = 0;
    jobs->addJob<int>(owner, items(1), [&](int&) {
        ran.push_back("killer");
        // Ends the next job's owner before that job has had its turn in the same frame.
        victim.reset();
    });
    jobs->addJob<int>(*victim, items(2), [&](int&) { ran.push_back("victim"); },
                      {.onComplete = [&](bool) { ++completions; }});
    jobs->addJob<int>(paused, items(1), [&](int&) { ran.push_back("paused"); },
                      {.onComplete = [&](bool) { ++completions; }});
    paused.setPaused(true);
    jobs->run();
    frame();
    frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"killer"}));
    // The victim's job is gone while the paused one is kept.
    EXPECT_EQ(jobs->jobCount(), 1U);
    paused.setPaused(false);
    frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"killer", "paused"}));
    // The one completion is that of the paused job; a job whose owner is gone ends without calling
    // its own.
    EXPECT_EQ(completions, 1);
}

TEST_F(Jobs, AnItemMayDropItsOwnOwnerOrTheSchedulerItself) {
    auto doomed = std::make_unique<Lifetime>();
    std::vector<std::string> ran;
    // Each of these two jobs has items left when it destroys what it depends on, so the scheduler
    // must not touch the job, or itself, once the work function returns.
    jobs->addJob<int>(*doomed, items(3), [&](int&) {
        ran.push_back("own owner");
        doomed.reset();
    });
    jobs->addJob<int>(owner, items(3), [&](int&) {
        ran.push_back("scheduler");
        jobs.reset();
    });
    jobs->addJob<int>(owner, items(3), [&](int&) { ran.push_back("never"); });
    jobs->run();
    frame();
    frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"own owner", "scheduler"}));

    // Dropped from its own completion as well.
    jobs = std::make_unique<JobScheduler>();
    jobs->addJob<int>(owner, items(1), [](int&) {}, {.onComplete = [&](bool) { jobs.reset(); }});
    jobs->addJob<int>(owner, items(1), [&](int&) { ran.push_back("never"); });
    jobs->run();
    frame();
    frame();
    // Shows that the completion did run; the unchanged count below shows that the job after it did
    // not.
    EXPECT_EQ(jobs, nullptr);
    EXPECT_EQ(ran.size(), 2U);
}

TEST_F(Jobs, StopEndsEveryUsersJobsWithFalse) {
    Lifetime loader;
    Lifetime update;
    std::vector<std::string> ended;
    // The whole-budget estimates allow one item in the single frame below, so both jobs are
    // unfinished when stop() comes.
    jobs->addJob<int>(loader, items(5), [](int&) {}, {.evaluateTime = budget, .onComplete = [&](bool done) {
                                                          ended.push_back(done ? "loader done" : "loader stopped");
                                                      }});
    jobs->addJob<int>(update, items(5), [](int&) {}, {.evaluateTime = budget, .onComplete = [&](bool done) {
                                                          ended.push_back(done ? "update done" : "update stopped");
                                                      }});
    jobs->run();
    frame();
    jobs->stop();
    // Sorted, so that the test does not depend on the order in which stop() ends the jobs.
    std::sort(ended.begin(), ended.end());
    EXPECT_EQ(ended, (std::vector<std::string>{"loader stopped", "update stopped"}));
    EXPECT_FALSE(jobs->isRunning());
    EXPECT_EQ(jobs->jobCount(), 0U);

    // From inside a work function: the rest of the frame runs nothing, and the scheduler can start afresh.
    ended.clear();
    std::vector<int> ran;
    jobs->addJob<int>(owner, items(3),
                      [&](int& i) {
                          ran.push_back(i);
                          jobs->stop();
                      },
                      {.onComplete = [&](bool done) { ended.push_back(done ? "done" : "stopped"); }});
    // Its items would show up as 10 to 12, so the lone 0 below proves that it never ran.
    jobs->addJob<int>(owner, items(3), [&](int& i) { ran.push_back(10 + i); });
    jobs->run();
    frame();
    frame();
    EXPECT_EQ(ran, (std::vector<int>{0}));
    EXPECT_EQ(ended, (std::vector<std::string>{"stopped"}));
    jobs->addJob<int>(owner, items(1), [&](int& i) { ran.push_back(20 + i); });
    jobs->run();
    frame();
    EXPECT_EQ(ran, (std::vector<int>{0, 20}));
}

TEST_F(Jobs, SuspendHoldsTheWorkUntilResumeWithoutLosingOrRepeatingItems) {
    std::vector<int> ran;
    jobs->addJob<int>(owner, items(4), [&](int& i) {
        ran.push_back(i);
        // Suspends from inside the second item: that item counts as done, and the next to run is
        // item 2.
        if (i == 1) jobs->suspend();
    });
    jobs->run();
    frame();
    EXPECT_EQ(ran, (std::vector<int>{0, 1}));
    EXPECT_FALSE(jobs->isRunning());
    jobs->run();  // held while suspended
    frame();
    EXPECT_EQ(ran.size(), 2U);
    // resume() is enough to go on, with no further run() after it.
    jobs->resume();
    frame();
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(Jobs, AThrowingItemIsLoggedAndTheWorkGoesOn) {
    test::ExpectLoggedErrors errors;
    std::vector<int> ran;
    jobs->addJob<int>(owner, items(3), [&](int& i) {
        ran.push_back(i);
        // The exception must stay inside the scheduler, or it would come out of frame() and fail
        // the test. The bad item is not tried again, and items 1 and 2 still run in the same
        // frame.
        if (i == 0) throw std::runtime_error("bad item");
    });
    jobs->run();
    frame();
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(errors.contains("bad item"));
    EXPECT_FALSE(jobs->isRunning());
}

}  // namespace ondavel
