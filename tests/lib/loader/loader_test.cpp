/*
 * Drives a Loader through simulated frames and checks the exact order in which it calls back. The
 * fixture supplies small image files in a scratch folder, a job scheduler and an animation cache
 * over a fake skeleton runtime, while item callbacks, task callbacks and listeners all append to
 * one shared log. A test adds items, starts the loader, steps frames and then compares the log.
 * Texture arrival can be stepped apart from the frame that asked for it, so a test can look at the
 * loader between request and arrival.
 */
#include "lib/loader/loader.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/error.h"
#include "engine/io/file_system.h"
#include "engine/render/image_file.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"
#include "support/fake_skeleton_runtime.h"
#include "support/gl_fixture.h"
#include "support/logged_errors.h"
#include "support/paths.h"

namespace ondavel {
namespace {

using ::testing::ElementsAre;
using ::testing::ThrowsMessage;
using Events = std::vector<std::string>;

class LoaderTest : public test::GlTest {
protected:
    // The dummy driver lets SDL run without a sound device, and the final 1 replaces a value
    // already set in the environment. Members are initialised before this body runs, so folder and
    // loader are ready to use.
    LoaderTest() {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        // No missing.png is written, and the failure test relies on that. boss.png is the image of
        // the animation test.
        for (const char* name : {"a.png", "b.png", "c.png", "boss.png"})
            savePng({1, 1, {255, 255, 255, 255}}, (folder / name).string());
        engine.files().addSearchPath(folder);
        listen(*loader);
    }

    // Logs the loader's events.
    void listen(Loader& target) {
        // The text line leaves out the data a step carries, so the whole LoadProgress is kept as
        // well for tests that compare the loaded object.
        target.onProgress().connect(owner, [this](const LoadProgress& p) {
            log.push_back(fmt::format("progress {} {}/{}", p.path, p.left, p.total));
            progress.push_back(p);
        });
        target.onComplete().connect(owner, [this](bool done) { log.push_back(done ? "complete" : "stopped"); });
    }
    // A null texture means the load failed, which the log shows as a " failed" suffix.
    LoadItem image(const std::string& path) {
        return LoadItem::image(path, [this, path](const std::shared_ptr<Texture>& texture) {
            log.push_back(fmt::format("image {}{}", path, texture ? "" : " failed"));
        });
    }
    // Logs the key of the item handed to the task callback, which the tests expect to be the one
    // that finished last in its group.
    Loader::TaskDone task(const std::string& name) {
        return [this, name](Loader&, const LoadItem& last) { log.push_back(fmt::format("{} {}", name, last.key())); };
    }
    // The clock and the engine move by the same step, so code reading either sees the same time
    // pass.
    void frame() {
        clock->advance(1.0 / 60);
        engine.step(1.0 / 60);
    }
    // A frame, then what it asked the texture worker for arrives.
    void frameAndTextures() {
        frame();
        engine.textures().finishLoads();
    }

    const std::filesystem::path folder = test::scratchDir();
    JobScheduler jobs;
    // Must stay declared above animations: that initialiser assigns this pointer, and a later "=
    // nullptr" would wipe it out again.
    test::FakeSkeletonRuntime* runtime = nullptr;
    // The lambda runs at once, keeping a raw pointer to the fake before ownership passes to the
    // cache. The pointer is therefore good only while the cache holds its runtime.
    AnimationCache animations{[this] {
        auto fake = std::make_unique<test::FakeSkeletonRuntime>(std::set<std::string>{"boss.atlas", "boss.skel"});
        runtime = fake.get();
        return fake;
    }()};
    // Declared after the scheduler and the cache it refers to, so it is destroyed before them.
    std::unique_ptr<Loader> loader = std::make_unique<Loader>(jobs, animations);
    Lifetime owner;
    Events log;
    std::vector<LoadProgress> progress;
};

}  // namespace

TEST_F(LoaderTest, WithNothingToLoadReportsAtOnceAndCompletesOnTheNextFrame) {
    // An empty load returns false, yet it is not over: progress is reported inside start() with an
    // empty path, and isLoading() stays true until the next frame completes it.
    EXPECT_FALSE(loader->start());
    EXPECT_THAT(log, ElementsAre("progress  0/0"));
    EXPECT_TRUE(loader->isLoading());
    frame();
    EXPECT_THAT(log, ElementsAre("progress  0/0", "complete"));
    EXPECT_FALSE(loader->isLoading());
}

TEST_F(LoaderTest, RequestsOneImagePerFrameAndCompletesTheFrameAfterTheLast) {
    // Cached textures arrive at the start of the next frame, inside it.
    for (const char* path : {"a.png", "b.png", "c.png"}) engine.textures().get(path);
    // Without a third argument the requests are spread over frames. The tests that pass 0 see
    // several items begin within a single frame.
    loader->addItems({image("a.png"), image("b.png"), image("c.png")}, task("task"));
    EXPECT_EQ(loader->getTotal(), 3);
    EXPECT_TRUE(loader->start());
    std::vector<Events> perFrame;
    for (int i = 0; i < 5; ++i) {
        log.clear();
        frame();
        perFrame.push_back(log);
    }
    // Frame 1 only requests a.png. Frame 2 receives it and requests b.png, and so on, so three
    // images take four frames and completion a fifth. The count is left/total, and the task
    // callback comes between the last image's callback and its progress.
    EXPECT_THAT(perFrame, ElementsAre(Events{}, Events{"image a.png", "progress a.png 2/3"},
                                      Events{"image b.png", "progress b.png 1/3"},
                                      Events{"image c.png", "task c.png", "progress c.png 0/3"}, Events{"complete"}));
    EXPECT_EQ(std::get<std::shared_ptr<Texture>>(progress.back().data), engine.textures().find("c.png"));
    EXPECT_FALSE(loader->isLoading());
    EXPECT_EQ(loader->getLeft(), 0);
}

TEST_F(LoaderTest, LoadsEachPathOnceForEveryItemAndCallThatNamesIt) {
    int runs = 0;
    // Each call builds a separate item under the same key "count", so runs shows whether the work
    // itself was shared.
    auto counted = [&] {
        return LoadItem::custom("count", [&] {
            ++runs;
            return LoadItem::TaskState::finished;
        });
    };
    loader->addItems({image("a.png"), image("a.png"), counted()}, task("first"), 0);
    loader->addItems({image("a.png"), counted()}, task("second"), 0);
    // Five items were added but they name only two paths, a.png and count, and the total counts
    // paths.
    EXPECT_EQ(loader->getTotal(), 2);
    loader->start();
    frameAndTextures();
    frame();
    EXPECT_EQ(runs, 1);
    // The custom task finishes within the first frame, before the texture is delivered. Then a.png
    // answers its three items first, next the two tasks in the order they were added, and reports
    // progress once.
    EXPECT_THAT(log, ElementsAre("progress count 1/2", "image a.png", "image a.png", "image a.png", "first a.png",
                                 "second a.png", "progress a.png 0/2", "complete"));
}

TEST_F(LoaderTest, CountsAFailedImageAsFinished) {
    test::ExpectLoggedErrors errors;
    loader->addItems({image("missing.png"), image("a.png")}, task("task"), 0);
    loader->start();
    frameAndTextures();
    frame();
    // A failure still lowers the count from 2 to 1 and does not hold back the task, which runs
    // when a.png is done.
    EXPECT_THAT(log, ElementsAre("image missing.png failed", "progress missing.png 1/2", "image a.png", "task a.png",
                                 "progress a.png 0/2", "complete"));
    EXPECT_EQ(std::get<std::shared_ptr<Texture>>(progress.front().data), nullptr);
    EXPECT_TRUE(errors.contains("missing.png"));
}

TEST_F(LoaderTest, RunsCustomTasksThatFinishAtOnceOrLaterAndPreloadsSounds) {
    // The first function does the work and returns its state; the optional second one is called
    // when the item has finished.
    loader->addItems({LoadItem::custom(
                          "now", [] { return LoadItem::TaskState::finished; }, [&] { log.push_back("custom now"); }),
                      LoadItem::custom("later", [] { return LoadItem::TaskState::pending; }),
                      LoadItem::sound("shot.wav", [&] { log.push_back("sound"); })},
                     task("task"), 0);
    loader->start();
    frame();
    frame();
    EXPECT_THAT(log, ElementsAre("custom now", "progress now 2/3", "sound", "progress shot.wav 1/3"));
    const auto texture = engine.textures().get("a.png");
    // A pending task holds the load open until checkTask names its key. The object passed along
    // becomes the data of the progress event.
    loader->checkTask("later", texture);
    loader->checkTask("later");  // finished already: nothing
    EXPECT_EQ(log.back(), "progress later 0/3");
    EXPECT_EQ(log[log.size() - 2], "task later");
    EXPECT_EQ(std::get<std::shared_ptr<Texture>>(progress.back().data), texture);
    frame();
    EXPECT_EQ(log.back(), "complete");
}

TEST_F(LoaderTest, APathFinishedBeforeTheStartStillLetsTheLoadComplete) {
    loader->addItems({LoadItem::custom("early", [] { return LoadItem::TaskState::pending; })}, task("task"), 0);
    // Finishing before start() already brings the count to 0, so the load has nothing left to wait
    // for. start() then reports an empty path with 0/1, as it does for an empty load, and the next
    // frame completes.
    loader->checkTask("early");
    EXPECT_EQ(loader->getLeft(), 0);
    loader->start();
    frame();
    EXPECT_THAT(log, ElementsAre("task early", "progress  0/1", "complete"));
}

TEST_F(LoaderTest, LoadsAnAnimationsImageThenItsSkeleton) {
    std::shared_ptr<AnimationCache::Skeleton> received;
    loader->addItem(LoadItem::animation("boss", [&](auto skeleton) { received = std::move(skeleton); }));
    loader->start();
    frameAndTextures();
    EXPECT_TRUE(engine.textures().contains("boss.png"));
    // The image alone reports nothing: the item is finished only when the skeleton has come too.
    EXPECT_TRUE(log.empty());
    // One skeleton request was waiting, made after the image arrived. The progress event goes
    // under the image's path, boss.png, not under the name "boss".
    EXPECT_EQ(runtime->deliver(), 1U);
    EXPECT_THAT(log, ElementsAre("progress boss.png 0/1"));
    ASSERT_NE(received, nullptr);
    EXPECT_EQ(std::get<std::shared_ptr<AnimationCache::Skeleton>>(progress.back().data), received);
    EXPECT_EQ(animations.skeletonReferences("boss.skel"), 1);
    EXPECT_EQ(animations.atlasReferences("boss.atlas"), 1);
    frame();
    EXPECT_EQ(log.back(), "complete");
}

TEST_F(LoaderTest, AddingWhileLoadingOrStartingTwiceIsAProgrammingError) {
    loader->addItem(image("a.png"));
    loader->start();
    // Both rules hold from start() on, and the refused calls leave the total at 1.
    EXPECT_THAT([&] { loader->start(); }, ThrowsMessage<ProgramError>("it had started"));
    EXPECT_THAT([&] { loader->addItem(image("b.png")); }, ThrowsMessage<ProgramError>("is loading, can not add task"));
    EXPECT_THAT([&] { loader->addItems({image("b.png")}); },
                ThrowsMessage<ProgramError>("is loading, can not add task"));
    EXPECT_EQ(loader->getTotal(), 1);
}

TEST_F(LoaderTest, StopDropsEverythingAtOnceAndCompletesWithFalseOnTheNextFrame) {
    loader->addItems({image("a.png"), image("b.png"), image("c.png")}, task("task"));
    loader->start();
    frameAndTextures();
    frame();  // b is on its way
    log.clear();
    loader->stop();
    // The counts and the jobs are cleared inside stop() itself; only the completion event waits
    // for the next frame.
    EXPECT_EQ(loader->getTotal(), 0);
    EXPECT_EQ(loader->getLeft(), 0);
    EXPECT_FALSE(loader->isLoading());
    EXPECT_EQ(jobs.jobCount(), 0U);
    listen(*loader);  // the listeners present at the stop are gone; a later one hears the end
    // The texture of b.png arrives during these frames, but its item callback must stay silent.
    for (int i = 0; i < 4; ++i) frameAndTextures();
    EXPECT_THAT(log, ElementsAre("stopped"));
}

TEST_F(LoaderTest, TheJobSchedulersStopEndsTheLoadAsStoppedForItsListeners) {
    // Stopped under a running load (two tasks, two jobs) and under one not started yet.
    loader->addItems({image("a.png"), image("b.png")}, task("first"));
    loader->addItems({image("c.png")}, task("second"));
    loader->start();
    frameAndTextures();
    log.clear();
    jobs.stop();
    for (int i = 0; i < 4; ++i) frameAndTextures();
    // One "stopped" for the whole load, although two jobs ended. Unlike after loader->stop(), the
    // listener connected in the constructor still hears it.
    EXPECT_THAT(log, ElementsAre("stopped"));
    EXPECT_FALSE(loader->isLoading());

    Loader later(jobs, animations);
    listen(later);
    later.addItems({image("a.png")});
    // The jobs end between adding and starting, so start() finds them gone and the load must still
    // end, as stopped.
    jobs.stop();
    log.clear();
    later.start();
    for (int i = 0; i < 3; ++i) frameAndTextures();
    EXPECT_THAT(log, ElementsAre("stopped"));
}

TEST_F(LoaderTest, ACallbackOrListenerMayDropTheLoader) {
    // From a progress listener, with a second image on its way.
    loader->onProgress().connect(owner, [&](const LoadProgress&) { loader.reset(); });
    // The 0 lets both images be requested in one frame, so b.png is still to be delivered when the
    // loader goes.
    loader->addItems({image("a.png"), image("b.png")}, task("task"), 0);
    loader->start();
    frameAndTextures();
    for (int i = 0; i < 3; ++i) frameAndTextures();
    EXPECT_EQ(loader, nullptr);
    EXPECT_THAT(log, ElementsAre("image a.png", "progress a.png 1/2"));

    // From an item callback, before its task hears of it.
    log.clear();
    loader = std::make_unique<Loader>(jobs, animations);
    listen(*loader);
    // The loader is destroyed while it is calling this function, so it may touch none of its own
    // state afterwards: neither the task nor a progress event follows.
    loader->addItems({LoadItem::custom(
                         "drop", [] { return LoadItem::TaskState::finished; }, [&] { loader.reset(); })},
                     task("task"));
    loader->start();
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(loader, nullptr);
    EXPECT_TRUE(log.empty());
}

}  // namespace ondavel
