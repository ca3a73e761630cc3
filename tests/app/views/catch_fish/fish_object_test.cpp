// The fish sprite on its path, driven frame by frame on the manual clock over the shipped tables and pictures.
#include "app/views/catch_fish/fish_object.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "app/models/catch_fish/catch_fish_model.h"
#include "app/views/component/animation_mgr.h"
#include "config/fish_path.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/color_layer.h"
#include "support/app/app_fixture.h"
#include "support/app/shots.h"
#include "support/captured_log.h"

namespace ondavel::test {
namespace {

// The frame step of run(). A fish moves only through its own update(seconds), whose steps add up
// to its age, so a test can put it anywhere on its path in one call. Fades, animations and removal
// run on the ticker and the engine instead, which run() drives. Expected places come from
// pathPoint(), which evaluates the curve apart from the fish and its shared path data.
constexpr double kFrame = 1.0 / 60;
constexpr double kPi = std::numbers::pi;

// The first group holds start, control and end point, the later ones a control and an end point,
// as each starts where the one before ended. The time is the segment's length in seconds. A text
// that does not parse throws, which fails the test.
PathCurve curve(std::string_view text) {
    auto path = PathCurve::parse(text);
    if (!path) throw std::runtime_error("bad path text in the test");
    return *path;
}

// The point of segment `index` of a path `t` seconds into it, computed afresh.
glm::dvec2 pathPoint(const PathCurve& path, size_t index, double t) {
    // The time counts from the start of the segment, not of the path: 8.5 seconds into path 1 is
    // asked for as segment 2 at 1.5.
    const PathSegment& s = path.segments[index];
    const PathPoint from = path.segmentStart(index);
    return Bezier({from.x, from.y}, {s.control.x, s.control.y}, {s.end.x, s.end.y}, s.time, false).pointAt(t).position;
}

class FishObjectTest : public ::testing::Test {
protected:
    FishObjectTest() : layer(fixture.engine().stage().add<Node>()) {}
    // Takes the layer off the stage before any member is destroyed. The fish on it hold a pointer
    // to the model, which is declared last and so would be the first to go.
    ~FishObjectTest() override { layer.removeFromParent(); }

    FishObject& make(FishObjectParams params) {
        auto fish = FishObject::create(std::move(params));
        if (!fish) throw std::runtime_error("the fish was not made");
        // Read on a line of its own, because the order in which arguments are evaluated is not
        // fixed: the pointer might already be moved from when the depth is asked for.
        const int z = fish->getZOrder();
        return layer.add(std::move(fish), z);
    }
    FishObject& onPath(int pathId, int type = 1) { return make({.model = &model, .type = type, .pathId = pathId}); }
    const PathCurve& path(int id) { return _C<FishPath>().find(id)->path; }
    // Frames of the room: the animation ticker and the engine.
    void run(double seconds, const std::function<void()>& eachFrame = {}) {
        // The small margin keeps the rounding of summed frames from adding one more: 0.5 seconds
        // are 30 frames. Fish do not age here unless the callback updates them.
        for (double t = 0; t < seconds - 1e-9; t += kFrame) {
            if (eachFrame) eachFrame();
            animationMgr().update(kFrame);
            fixture.engine().step(kFrame);
        }
    }

    AppFixture fixture;
    Shots shots;
    Node& layer;
    CatchFishModel model;
};

TEST_F(FishObjectTest, AFishNotYetBornShowsNothingAndFadesInFromItsFirstLivingMoment) {
    FishObject& fish = onPath(1);
    // The steps add up: -2, then -1, then 0.5. Birth is at zero, so the third update is the first
    // that shows the fish, already half a second old.
    fish.update(-2);
    EXPECT_FALSE(fish.isBorned());
    EXPECT_EQ(fish.resId(), std::nullopt);
    EXPECT_EQ(fish.position(), Vec2(0, 0));
    fish.update(1);
    EXPECT_FALSE(fish.isBorned());

    fish.update(1.5);
    EXPECT_TRUE(fish.isBorned());
    EXPECT_DOUBLE_EQ(fish.getAliveTime(), 0.5);
    EXPECT_EQ(fish.resId(), 1);
    EXPECT_TRUE(animationMgr().contains(fish.getAnimation()));
    EXPECT_EQ(fish.opacity(), 0);
    run(0.5);
    // The fade takes one second, so half of it gives 127.5 of 255. It runs on engine time from the
    // moment the fish is shown, not on the fish's age, which stays at 0.5 here.
    EXPECT_NEAR(fish.opacity(), 128, 6);
    run(0.6);
    EXPECT_EQ(fish.opacity(), 255);
}

TEST_F(FishObjectTest, AFastForwardLandsOnTheRightSegmentOrPastTheEnd) {
    // Path 1 runs 3 + 4 + 4 + 3 seconds: 8.5 s in is 1.5 s into the third segment.
    FishObject& fish = onPath(1);
    fish.update(8.5);
    const glm::dvec2 expected = pathPoint(path(1), 2, 1.5);
    EXPECT_NEAR(fish.getX(), expected.x, 1e-6);
    EXPECT_NEAR(fish.getY(), expected.y, 1e-6);
    EXPECT_NEAR(fish.x(), expected.x, 1e-3);
    EXPECT_NEAR(fish.y(), 576 - expected.y, 1e-3);
    EXPECT_FALSE(fish.isMovedOut());

    FishObject& late = onPath(1);
    // The path lasts 14 seconds, so this one step passes its end. The fish was never placed on a
    // segment and its coordinates remain zero.
    late.update(14.2);
    EXPECT_TRUE(late.isMovedOut());
    EXPECT_EQ(late.getX(), 0);
    EXPECT_EQ(late.getY(), 0);
    EXPECT_EQ(model.getPathTimeLen(1), 14);
    EXPECT_EQ(model.getPathTimeLen(9999), 0);
}

TEST_F(FishObjectTest, FishOfOnePathShareItsChainAndStillSwimWhereTheirPlacementPutsThem) {
    // The first segment runs along y = 300, so its end moves one unit down; the second starts at the written end.
    const PathCurve line = curve("{{200,300,250,300,300,300,time=2.0},{400,200,500,100,time=2.0}}");
    FishObject& plain = make({.type = 1, .pathConf = line});
    // Two seconds is exactly the length of the first segment, so the fish stands on the joint and
    // belongs to the second segment at time zero.
    plain.update(2.0);
    EXPECT_DOUBLE_EQ(plain.getX(), 300);
    EXPECT_DOUBLE_EQ(plain.getY(), 300);
    // At the exact start of a segment the base point is the position: heading 0, node turned 270.
    EXPECT_DOUBLE_EQ(plain.getAngle(), 0);
    EXPECT_FLOAT_EQ(plain.rotation(), 270);

    // (x0 + 100, y0) turned by a quarter counter-clockwise is (x0, y0 - 100): up the screen; then the offset.
    FishObject& turned = make({.type = 1, .bornX = 10, .bornY = 20, .rotation = kPi / 2, .pathConf = line});
    // On the joint the fish is (100, 0) away from the start (200, 300). Turned, that is (0, -100),
    // giving (200, 200), and the offset of (10, 20) makes it (210, 220).
    turned.update(2.0);
    EXPECT_NEAR(turned.getX(), 210, 1e-9);
    EXPECT_NEAR(turned.getY(), 220, 1e-9);
    EXPECT_NEAR(turned.y(), 576 - 220, 1e-3);
    EXPECT_EQ(model.getPathObject(0), nullptr);

    FishObject& first = onPath(5);
    const auto chain = model.getPathObject(5);
    ASSERT_NE(chain, nullptr);
    FishObject& second = make({.model = &model, .type = 3, .pathId = 5, .bornX = -40, .rotation = 0.3});
    // The second fish has another type, offset and turn, yet the model's path data is still the
    // same object. Placement therefore has to be applied per fish and never written into the
    // shared chain.
    EXPECT_EQ(model.getPathObject(5), chain);
    first.update(6.2);
    second.update(6.2);
    const glm::dvec2 shared = pathPoint(path(5), 1, 3.2);
    EXPECT_NEAR(first.getX(), shared.x, 1e-6);
    const glm::dvec2 start{path(5).start.x, path(5).start.y};
    const glm::dvec2 d = shared - start;
    // Board y runs down, so the signs of the sines are the reverse of the usual turn. The turn
    // goes about the start of the path, and the offset of -40 is added after it.
    EXPECT_NEAR(second.getX(), start.x + d.x * std::cos(0.3) + d.y * std::sin(0.3) - 40, 1e-6);
    EXPECT_NEAR(second.getY(), start.y + d.y * std::cos(0.3) - d.x * std::sin(0.3), 1e-6);
}

TEST_F(FishObjectTest, TheNodeTurnsAgainstTheHeadingSoThePictureFacesTheWayItSwims) {
    const struct {
        const char* text;
        double heading;
        float rotation;
    } cases[] = {
        {"{{100,300,300,300,500,300,time=4.0}}", 0, 270},
        {"{{500,500,500,300,500,100,time=4.0}}", kPi / 2, 180},
        {"{{500,100,300,100,100,100,time=4.0}}", kPi, 90},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        FishObject& fish = make({.type = 1, .pathConf = curve(c.text)});
        fish.update(2.0);
        // The one-unit shift of a line along an axis tilts it by less than a degree.
        EXPECT_NEAR(std::remainder(fish.getAngle() - c.heading, 2 * kPi), 0, 0.01);
        EXPECT_NEAR(std::remainder(fish.rotation() - c.rotation, 360.0F), 0, 0.5);
    }
}

TEST_F(FishObjectTest, TheHitBoxLiesAlongTheHeading) {
    // Type 1's box is 16 across and 49 along.
    FishObject& fish = onPath(3);
    fish.update(5.3);
    const double h = fish.getAngle();
    const auto at = [&](double along, double across) {
        // Board y runs down, the heading's y up.
        return fish.checkCollison(fish.getX() + along * std::cos(h) - across * std::sin(h),
                                  fish.getY() - along * std::sin(h) - across * std::cos(h));
    };
    EXPECT_TRUE(at(0, 0));
    EXPECT_TRUE(at(20, 0));
    // The half sizes are 24.5 along and 8 across, so this point lies just inside, and 25 along and
    // 8.2 across below lie just outside. The points at 20 tell the two axes apart: along is a hit,
    // across is a miss.
    EXPECT_TRUE(at(-24, 7.9));
    EXPECT_FALSE(at(0, 20));
    EXPECT_FALSE(at(25, 0));
    EXPECT_FALSE(at(0, -8.2));
}

TEST_F(FishObjectTest, TheLeadPredictionIsTheUncachedPlaceAheadOrNothingPastTheEnd) {
    FishObject& fish = make({.model = &model, .type = 1, .pathId = 1, .bornY = 15});
    fish.update(2.0);
    // Two seconds of age plus 2.5 ahead make 4.5. The first segment takes 3, which leaves 1.5 in
    // the second.
    const auto ahead = fish.getFuturePos(2.5);
    ASSERT_TRUE(ahead.has_value());
    const glm::dvec2 expected = pathPoint(path(1), 1, 1.5) + glm::dvec2(0, 15);
    EXPECT_NEAR(ahead->x, expected.x, 1e-3);
    EXPECT_NEAR(ahead->y, 576 - expected.y, 1e-3);
    // 2 + 12 is exactly the length of 14 seconds, so the very end of the path already counts as
    // past it.
    EXPECT_EQ(fish.getFuturePos(12.0), std::nullopt);
    // The fish itself gets there as predicted, and neither the speed factor nor a pause counts.
    fish.setSpeed(8);
    EXPECT_NEAR(fish.getFuturePos(2.5)->x, ahead->x, 1e-6);
    // Back to normal speed before the real update, as the factor does count there: the 2.5 seconds
    // would otherwise be multiplied by 8.
    fish.setSpeed();
    fish.update(2.5);
    EXPECT_NEAR(fish.x(), ahead->x, 1e-3);
    EXPECT_NEAR(fish.y(), ahead->y, 1e-3);
}

TEST_F(FishObjectTest, ASegmentWithoutTimeIsSteppedOverAndNeverEvaluated) {
    const PathCurve path = curve("{{0,0,100,50,200,0,time=2.0},{300,300,300,300,time=0},{400,0,500,0,time=2.0}}");
    FishObject& fish = make({.type = 1, .pathConf = path});
    fish.update(1.0);
    EXPECT_NEAR(fish.getFuturePos(1.5)->x, pathPoint(path, 2, 0.5).x, 1e-3);
    // The age is now 2.5 seconds: 2 for the first segment, none for the second, and 0.5 into the
    // third, which starts at the (300, 300) where the second ends.
    fish.update(1.5);
    EXPECT_NEAR(fish.getX(), pathPoint(path, 2, 0.5).x, 1e-6);
}

TEST_F(FishObjectTest, AFreezeHoldsTheFishWhereItIsWhileItsAnimationPlaysOn) {
    FishObject& fish = onPath(2);
    FishObject& unfrozen = onPath(2, 3);
    fish.update(5);
    const Vec2 held = fish.position();
    fish.pause();
    const int frameBefore = fish.getAnimation().getFrameIndex();
    // A second of updates while paused must add nothing to the age, or the fish would jump ahead
    // on resuming. The picture still changes, because the ticker in run() plays the animation.
    run(1, [&] { fish.update(kFrame); });
    EXPECT_EQ(fish.position(), held);
    EXPECT_DOUBLE_EQ(fish.getAliveTime(), 5);
    EXPECT_NE(fish.getAnimation().getFrameIndex(), frameBefore);

    fish.resume();
    fish.update(1);
    // One step of 6 against 5 + 1 with a pause between. Both fish follow path 2, so they must meet
    // at one point although their types differ.
    unfrozen.update(6);
    EXPECT_DOUBLE_EQ(fish.getAliveTime(), 6);
    EXPECT_NEAR(fish.getX(), unfrozen.getX(), 1e-6);
    EXPECT_NEAR(fish.getY(), unfrozen.getY(), 1e-6);
}

TEST_F(FishObjectTest, AHitTintLastsFourTenthsOfAliveTime) {
    FishObject& fish = onPath(4);
    fish.update(3);
    fish.playBeHit();
    EXPECT_EQ(fish.color(), (Color3{0xEC, 0x6C, 0x6C}));
    fish.update(0.3);
    EXPECT_EQ(fish.color(), (Color3{0xEC, 0x6C, 0x6C}));
    // Paused, the tint stays however long the freeze lasts.
    fish.pause();
    fish.update(5);
    EXPECT_EQ(fish.color(), (Color3{0xEC, 0x6C, 0x6C}));
    fish.resume();
    // 0.3 + 0.11 is 0.41 seconds of age, just past the 0.4 of the tint. The five seconds spent
    // paused are not counted.
    fish.update(0.11);
    EXPECT_EQ(fish.color(), colors::white);
    // In a fish tide the same tint is gone after 0.05 s.
    fish.setSpeed(8);
    fish.playBeHit();
    // At speed 8 these 0.06 seconds age the fish by 0.48, which is over the 0.4.
    fish.update(0.06);
    EXPECT_EQ(fish.color(), colors::white);
}

TEST_F(FishObjectTest, ADeadFishPlaysItsDeathAndRemovesItself) {
    auto frame = std::make_shared<SpriteFrame>();
    frame->originalSize = {40, 40};
    // Registers a picture under the name of the aim mark before playAimEffect() is called. Its
    // size of 40 by 40 is all that is set.
    fixture.engine().frames().add("catch_fish_ui/fish_aim.png", frame);
    const struct {
        int type;
        // The death animation's plays, or the fade of a fish without one.
        double lasts;
    } cases[] = {{1, 3.0}, {12, 0.6}, {101, 2.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        FishObject& fish = onPath(6, c.type);
        fish.update(4);
        fish.playAimEffect();
        fish.playAimEffect();
        // The second call must not stack another mark on the first.
        EXPECT_EQ(fish.childCount(), 1U);
        // Centred on the fish's anchor, so that it pulses about it.
        EXPECT_EQ(fish.children().front()->anchor(), Vec2(0.5F, 0.5F));
        const Ref<FishObject> alive(fish);
        fish.playDie();
        EXPECT_TRUE(fish.isDead());
        EXPECT_FALSE(fish.canAim());
        // The fish is not updated any more, so its death runs on the ticker and engine alone. It
        // must still be there 0.1 seconds before the expected end and be gone 0.1 seconds after
        // it.
        run(c.lasts - 0.1);
        ASSERT_TRUE(alive);
        EXPECT_EQ(alive->childCount(), 0U);
        run(0.2);
        EXPECT_FALSE(alive);
    }
}

TEST_F(FishObjectTest, AFishWithoutItsRowsIsNotMade) {
    CapturedLog expected;
    // The log capture is set up before this call, so that the message is caught. A failed creation
    // gives a null pointer and does not throw.
    EXPECT_EQ(FishObject::create({.model = &model, .objectId = 7, .type = 1, .pathId = 9999}), nullptr);
    EXPECT_TRUE(expected.contains("the path[9999] of fish[1] is invalid"));
    // Neither a path id nor a path of its own is given here, and the next case has a valid path
    // but a type without a row.
    EXPECT_EQ(FishObject::create({.type = 1}), nullptr);
    EXPECT_EQ(FishObject::create({.type = 999, .pathId = 1}), nullptr);
    EXPECT_EQ(model.getPathObject(9999), nullptr);
}

TEST_F(FishObjectTest, ShoalsSwimTheirPaths) {
    layer.add(std::make_unique<ColorLayer>(Color4{18, 78, 120, 255}, Size{1024, 576}), -10);
    const int types[] = {1, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14};
    std::vector<FishObject*> fishes;
    for (size_t i = 0; i < std::size(types); ++i) {
        // Twelve fish on paths 1, 6, 11 and so on up to 56, started 5 to 8 seconds in, so that
        // they are spread over the board and not bunched at its edges.
        FishObject& fish = make({.model = &model, .type = types[i], .pathId = static_cast<int>(1 + i * 5)});
        fish.update(5.0 + static_cast<double>(i % 4));
        fishes.push_back(&fish);
    }
    run(1.5, [&] {
        for (FishObject* fish : fishes) fish->update(kFrame);
    });
    int seen = 0;
    for (FishObject* fish : fishes)
        if (fish->getX() > 0 && fish->getX() < 1024 && fish->getY() > 0 && fish->getY() < 576) ++seen;
    // Some paths may be outside the board at that moment, so eight of the twelve are enough.
    EXPECT_GE(seen, 8);
    fishes[2]->playBeHit();
    shots.shoot("fish_swim");
}

}  // namespace
}  // namespace ondavel::test
