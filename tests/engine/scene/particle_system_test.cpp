/*
 * Checks particle systems from description to picture. A JSON text is parsed into a shared,
 * constant config, either directly or through the particle library, which finds files by a
 * resolver and keeps what it has read. The system emits, ages and drops particles as the engine
 * steps, so tests count frames of 1/60 s and compare with numbers worked out by hand. The drawing
 * tests read pixels to see where particles went, and reseed the engine's random source to see a
 * run repeat.
 */
#include "engine/scene/particle_system.h"

#include <fstream>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/render/image_file.h"
#include "engine/scene/particle_library.h"
#include "support/gl_fixture.h"
#include "support/logged_errors.h"
#include "support/paths.h"

namespace ondavel {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr Color4 kBlack{0, 0, 0, 255};
constexpr Color4 kWhite{255, 255, 255, 255};
constexpr Color4 kRed{255, 0, 0, 255};

// A text that does not parse fails the test with the parser's message and gives null, so callers
// that read the config must check it first.
std::shared_ptr<const ParticleConfig> config(std::string_view json) {
    std::string error;
    auto parsed = ParticleConfig::parse(json, error);
    EXPECT_TRUE(parsed) << error;
    return parsed ? std::make_shared<const ParticleConfig>(*parsed) : nullptr;
}

std::string writeFile(const std::string& name, std::string_view contents) {
    const auto path = test::scratchDir() / name;
    // The stream is a temporary, so the file is written out and closed by the end of this
    // statement, before anyone reads it.
    std::ofstream(path) << contents;
    return path.string();
}

void run(Engine& engine, int frames) {
    for (int i = 0; i < frames; ++i) engine.step(kFrame);
}

}  // namespace

TEST(ParticleSystem, EmitsAtItsRateWithinItsTotalLifeAndDuration) {
    struct Case {
        const char* json;
        int frames;
        size_t alive;
        bool active;
    };
    // In the third case 120 frames are 2 s, with a particle every 0.1 s. Those emitted from 1.6 to
    // 2.0 are younger than 0.45 s, which makes 5. In the fourth, emission ends after 1 s at 10
    // particles, and they outlive the run.
    const Case cases[] = {
        {R"({"total": 20, "rate": 30, "life": 10})", 30, 15, true},
        {R"({"total": 20, "rate": 30, "life": 10})", 60, 20, true},  // held to the total
        {R"({"total": 100, "rate": 10, "life": 0.45})", 120, 5, true},
        {R"({"total": 100, "rate": 10, "life": 10, "duration": 1})", 120, 10, false},
        {R"({"total": 10, "life": 2})", 60, 5, true},  // the rate is total / life
        {R"({"total": 20, "rate": 1e30, "life": 10})", 2, 20, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // A new engine for each case, so no particles or time carry over.
        Engine engine;
        auto& system = engine.stage().add<ParticleSystem>(config(c.json));
        run(engine, c.frames);
        EXPECT_EQ(system.particleCount(), c.alive);
        EXPECT_EQ(system.isActive(), c.active);
    }
}

TEST(ParticleSystem, StopsResetsAndStandsStillOffTheStage) {
    Engine engine;
    auto& system = engine.stage().add<ParticleSystem>(config(R"({"total": 100, "rate": 10, "life": 0.45})"));
    // 12 frames are 0.2 s, so particles were emitted at 0.1 and 0.2 s. After 24 more frames the
    // first is 0.5 s old and gone, while the second is 0.4 s old and still within its life of 0.45
    // s.
    run(engine, 12);
    EXPECT_EQ(system.particleCount(), 2U);
    system.stopSystem();
    run(engine, 24);
    EXPECT_EQ(system.particleCount(), 1U);  // the second lives out its life
    run(engine, 30);
    EXPECT_EQ(system.particleCount(), 0U);

    system.resetSystem();
    run(engine, 6);
    EXPECT_EQ(system.particleCount(), 1U);
    // Off the stage the system neither emits nor ages. The second spent there is longer than the
    // particle's whole life, and yet the particle is still there afterwards.
    auto pooled = system.detach();
    run(engine, 60);
    EXPECT_EQ(system.particleCount(), 1U);
    engine.stage().add(std::move(pooled));
    // Emission goes on where it stopped: 6 frames before and 6 after make 0.2 s, time for the
    // second particle.
    run(engine, 6);
    EXPECT_EQ(system.particleCount(), 2U);
}

TEST(ParticleSystem, RemovesItselfOnceFinishedAndDiesAtTheEndOfThatFrame) {
    Engine engine;
    auto& system =
        engine.stage().add<ParticleSystem>(config(R"({"total": 10, "rate": 10, "life": 0.2, "duration": 0.25})"));
    system.setAutoRemoveOnFinish(true);
    // Goes false when the system is destroyed, which both ends the loop below and tells the timer
    // whether the system may still be touched.
    Ref<ParticleSystem> ref = system;
    // Timers run in the order they were made: this one sees each frame just after the system's update.
    bool removedYetAlive = false;
    engine.scheduler().everyFrame(engine.stage().lifetime(), [&](double) {
        // Off its parent but not yet destroyed: the state between the system's removal of itself
        // and the end of that frame.
        if (ref && !ref->parent()) removedYetAlive = true;
    });
    int frames = 0;
    // The limit of 120 frames ends the loop even if the system never removes itself.
    while (ref && frames < 120) {
        engine.step(kFrame);
        ++frames;
    }
    EXPECT_FALSE(ref);
    EXPECT_TRUE(removedYetAlive);
    // At 10 a second within 0.25 s, particles are emitted at 0.1 and 0.2 s. The second dies at
    // about 0.4 s, and only then is the system finished.
    EXPECT_NEAR(frames * kFrame, 0.2 + 0.2, 2 * kFrame);  // the last emission, then its life
}

TEST(ParticleSystem, AMissingOrBadFileGivesOneErrorAndAnEmptySystem) {
    struct Case {
        const char* contents;  // none: no file at all
        const char* why;
    };
    // The second field is a piece of the expected message. 20000 is refused although it is a whole
    // number, so the total has an upper bound under the same message. 1e300 is a valid JSON number
    // but far too large for a float.
    const Case cases[] = {
        {nullptr, "no particle file"},
        {"{\"total\": 10", "parse error"},
        {R"([1, 2])", "not an object"},
        {R"({"life": 1})", "\"total\" is missing"},
        {R"({"total": "many"})", "\"total\" is not a number"},
        {R"({"total": 20000})", "\"total\" is not a whole number"},
        {R"({"total": 10, "life": 0})", "\"life\""},
        {R"({"total": 10, "blend": "glow"})", "\"blend\""},
        {R"({"total": 10, "gravity": [0]})", "\"gravity\""},
        {R"({"total": 10, "color": {"start": [255, 255, 255]}})", "\"start\""},
        {R"({"total": 10, "speed": {"value": 1e300}})", "\"speed\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Engine engine;
        const std::string path =
            c.contents ? writeFile("bad.json", c.contents) : (test::scratchDir() / "absent.json").string();
        // Set up before the system is made, because the file is read, and the error logged, from
        // its constructor on.
        test::ExpectLoggedErrors errors;
        auto& system = engine.stage().add<ParticleSystem>(path);
        // The count below is taken after ten frames, so a system that tried or complained again
        // each frame would fail it.
        run(engine, 10);
        EXPECT_EQ(errors.lines().size(), 1U);
        EXPECT_TRUE(errors.contains(c.why)) << (errors.lines().empty() ? "" : errors.lines()[0]);
        EXPECT_EQ(system.config(), nullptr);
        EXPECT_EQ(system.particleCount(), 0U);
    }
}

TEST(ParticleSystem, ReadsTheWholeDescription) {
    // A quantity can be a plain number or an object with a value and a variance, and some have a
    // start and an end. The text mixes these forms so that each is read at least once.
    auto c = config(R"({
        "texture": "fx/spark.png", "blend": "additive", "total": 50, "rate": 25, "duration": 2,
        "positionType": "relative", "life": {"value": 1.5, "variance": 0.5}, "positionVariance": [20, 4],
        "angle": 45, "mode": "radius", "speed": 10, "gravity": [0, -200], "radialAccel": 3, "tangentialAccel": -4,
        "radius": {"start": {"value": 100, "variance": 10}, "end": 0}, "turnRate": 180,
        "size": {"start": 24}, "color": {"start": {"value": [255, 0, 51, 255], "variance": [0, 51, 0, 0]}},
        "spin": {"start": 0, "end": 90}
    })");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->texture, "fx/spark.png");
    EXPECT_EQ(c->blend, BlendMode::additive);
    EXPECT_EQ(c->total, 50);
    EXPECT_FLOAT_EQ(c->rate, 25);
    EXPECT_FLOAT_EQ(c->duration, 2);
    EXPECT_EQ(c->positionType, ParticleConfig::PositionType::relative);
    EXPECT_FLOAT_EQ(c->life.value, 1.5F);
    EXPECT_FLOAT_EQ(c->life.variance, 0.5F);
    EXPECT_EQ(c->positionVariance, Vec2(20, 4));
    EXPECT_FLOAT_EQ(c->angle.value, 45);
    EXPECT_EQ(c->mode, ParticleConfig::Mode::radius);
    EXPECT_EQ(c->gravity, Vec2(0, -200));
    EXPECT_FLOAT_EQ(c->tangentialAccel.value, -4);
    EXPECT_FLOAT_EQ(c->startRadius.variance, 10);
    EXPECT_FLOAT_EQ(c->endRadius.value, 0);
    EXPECT_FLOAT_EQ(c->turnRate.value, 180);
    EXPECT_FLOAT_EQ(c->endSize.value, 24);  // an end left out is the start
    // Colour channels are given from 0 to 255 and kept from 0 to 1: 51 / 255 = 0.2. The variance
    // is scaled the same way.
    EXPECT_FLOAT_EQ(c->startColor.value.b, 0.2F);
    EXPECT_FLOAT_EQ(c->startColor.variance.g, 0.2F);
    EXPECT_EQ(c->endColor.value, c->startColor.value);
    EXPECT_FLOAT_EQ(c->endSpin.value, 90);
}

TEST(ParticleLibrary, FindsFilesThroughItsResolverAndReadsEachOnce) {
    Engine engine;
    const std::string path = writeFile("spark.json", R"({"total": 5})");
    // The lambda refers to the local path, which stays in scope for the finds below.
    engine.particles().setResolver([&](std::string_view name) -> std::optional<std::string> {
        if (name == "particle/spark.json") return path;
        return std::nullopt;
    });
    auto first = engine.particles().find("particle/spark.json");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->total, 5);
    std::ofstream(path) << R"({"total": 7})";
    // The file on disk has changed, but the same shared config comes back, so it was not read
    // again. The new total of 7 appears once the library is cleared.
    EXPECT_EQ(engine.particles().find("particle/spark.json"), first);
    engine.particles().clear();
    EXPECT_EQ(engine.particles().find("particle/spark.json")->total, 7);

    // Made after the successful lookups, so the one line it expects can come from the failed find
    // alone.
    test::ExpectLoggedErrors errors;
    EXPECT_FALSE(engine.particles().find(path));  // known to the disk, not to the resolver
    EXPECT_EQ(errors.lines().size(), 1U);
}

using ParticleDrawing = test::GlTest;

TEST_F(ParticleDrawing, FreeParticlesStayWhereTheyWereEmittedRelativeOnesFollow) {
    for (const auto type : {ParticleSystem::PositionType::free, ParticleSystem::PositionType::relative}) {
        const bool isFree = type == ParticleSystem::PositionType::free;
        SCOPED_TRACE(isFree ? "free" : "relative");
        auto& carrier = engine.stage().add<Node>();
        carrier.setPosition(100, 100);
        auto& system = carrier.add<ParticleSystem>(config(R"({"total": 1, "rate": 60, "life": 10, "size": 10})"));
        system.setPositionType(type);
        run(engine, 1);
        // Moved after the particle was emitted. A free particle stays at (100, 100), while a
        // relative one is carried along to (300, 100).
        carrier.setPosition(300, 100);
        const Image image = drawFrame();
        EXPECT_TRUE(test::colorNear(pixel(image, 100, 100), isFree ? kWhite : kBlack));
        EXPECT_TRUE(test::colorNear(pixel(image, 300, 100), isFree ? kBlack : kWhite));
        carrier.removeFromParent();
        // Ends the frame without passing time, so the first carrier and its particle are freed
        // before the second type is tried.
        engine.step(0);
    }
}

TEST_F(ParticleDrawing, MovesByGravityOrCirclesInRadiusModeWithItsTexture) {
    Image red{1, 1, {255, 0, 0, 255}};
    const std::string texture = (test::scratchDir() / "red.png").string();
    ASSERT_TRUE(savePng(red, texture));
    auto& thrown = engine.stage().add<ParticleSystem>(config(
        R"({"total": 1, "rate": 60, "life": 10, "size": 8, "angle": 0, "speed": 120, "texture": ")" + texture + "\"}"));
    thrown.setPosition(100, 100);
    auto& circling = engine.stage().add<ParticleSystem>(
        config(R"({"total": 1, "rate": 60, "life": 10, "size": 8, "mode": "radius", "angle": 90,
                   "radius": {"start": 40}, "turnRate": -180})"));
    circling.setPosition(500, 300);
    run(engine, 31);  // emitted in the first frame, then half a second on
    const Image image = drawFrame();
    EXPECT_TRUE(test::colorNear(pixel(image, 160, 100), kRed));
    EXPECT_TRUE(test::colorNear(pixel(image, 100, 100), kBlack));
    // A quarter turn clockwise in the half second, from straight up to straight right.
    EXPECT_TRUE(test::colorNear(pixel(image, 540, 300), kWhite));
    EXPECT_TRUE(test::colorNear(pixel(image, 500, 340), kBlack));
}

TEST_F(ParticleDrawing, ASeededRunRepeats) {
    auto& system = engine.stage().add<ParticleSystem>(
        config(R"({"total": 40, "rate": 2400, "life": 10, "size": 6, "positionVariance": [400, 200]})"));
    system.setPosition(512, 288);
    auto shoot = [&](uint64_t seed) {
        // Seeded before the step, since emission is what draws the random numbers. The reset then
        // clears the particles of the shot before, which would otherwise show in this one.
        engine.random().seed(seed);
        system.resetSystem();
        run(engine, 1);
        return drawFrame().rgba;
    };
    const auto first = shoot(7);
    EXPECT_EQ(system.particleCount(), 40U);
    // Compared with == inside EXPECT_TRUE, so a mismatch does not print two whole pictures of
    // bytes.
    EXPECT_TRUE(shoot(7) == first);
    EXPECT_FALSE(shoot(8) == first);
}

}  // namespace ondavel
