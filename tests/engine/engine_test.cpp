/*
 * Exercises an Engine on its own: how it turns resource names into paths, how many may exist at
 * once, and when dropped objects are destroyed. The engine() accessor reaches the one living
 * Engine, so each test's own must be destroyed before the next can be built.
 */
#include "engine/engine.h"

#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/error.h"
#include "engine/io/file_system.h"
#include "support/paths.h"

namespace ondavel {

TEST(Engine, ResolvesNamesThroughTheSearchPathsInOrder) {
    Engine engine;
    auto patch = test::scratchDir();
    auto package = test::scratchDir();
    for (const auto& dir : {patch, package}) {
        std::filesystem::create_directories(dir / "ui");
        std::ofstream(dir / "ui" / "logo.png") << "x";
    }
    std::ofstream(package / "ui" / "only_here.png") << "x";
    engine.files().addSearchPath(package);
    // Added last but placed in front, so patch hides the logo.png in package while only_here.png
    // is still found there.
    engine.files().addSearchPath(patch, FileSystem::Place::front);

    EXPECT_EQ(engine.resolve("ui/logo.png"), (patch / "ui" / "logo.png").string());
    EXPECT_EQ(engine.resolve("ui/only_here.png"), (package / "ui" / "only_here.png").string());
    EXPECT_EQ(engine.resolve("ui/missing.png"), std::nullopt);
    EXPECT_EQ(engine.resolve(""), std::nullopt);
    const std::string absolute = (package / "ui" / "logo.png").string();
    EXPECT_EQ(engine.resolve(absolute), absolute);
}

TEST(Engine, OneAtATime) {
    {
        Engine first;
        // The failed second construction must leave the first one registered, as the next line
        // checks.
        EXPECT_THROW(Engine second, ProgramError);
        EXPECT_EQ(&engine(), &first);
    }
    EXPECT_FALSE(Engine::exists());
    EXPECT_THROW(engine(), ProgramError);
    Engine again;
    EXPECT_TRUE(Engine::exists());
}

}  // namespace ondavel

namespace ondavel {

TEST(Engine, DroppedObjectsLiveUntilTheEndOfTheFrame) {
    Engine engine;
    struct Counted {
        explicit Counted(int* count) : destroyed(count) {}
        Counted(const Counted&) = delete;
        Counted& operator=(const Counted&) = delete;
        ~Counted() { ++*destroyed; }
        int* destroyed;
    };
    int destroyed = 0;
    engine.drop(std::make_unique<Counted>(&destroyed));
    // An empty pointer is accepted and adds nothing to the count.
    engine.drop(std::unique_ptr<Counted>());
    EXPECT_EQ(destroyed, 0);
    engine.step(0.016);
    EXPECT_EQ(destroyed, 1);
}

}  // namespace ondavel
