// The drawn bullet over the shipped cannon tables: its picture and net by level, its lock and where its net lands.
#include "app/views/catch_fish/bullet_object.h"

#include <numbers>

#include <gtest/gtest.h>

#include "app/models/catch_fish/catch_fish_model.h"
#include "app/views/catch_fish/fish_object.h"
#include "app/views/component/animation_view.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/sprite_frame_cache.h"
#include "support/app/app_fixture.h"

namespace ondavel::test {
namespace {

// Puts bullets straight onto a plain node of the stage, with no server or fishing scene, and moves
// them by calling update() by hand. A hit hides the bullet and adds its net to the same layer,
// where net() finds it. Board points have y running down and node positions have y running up, so
// the tests convert with 576 - y.
constexpr double kFrame = 1.0 / 60;
constexpr double kPi = std::numbers::pi;

class BulletObjectTest : public ::testing::Test {
protected:
    BulletObjectTest() : layer(fixture.engine().stage().add<Node>()) {}
    // Runs before the members are destroyed, so the layer leaves the stage while the engine and
    // the model its fish point to still exist.
    ~BulletObjectTest() override { layer.removeFromParent(); }

    BulletObject& shoot(BulletObjectParams params) { return layer.add(std::make_unique<BulletObject>(params)); }
    // Returns the first visible animation in the layer, so a test should have only one net showing
    // when it asks.
    AnimationView* net() {
        for (const auto& child : layer.children())
            if (auto* view = dynamic_cast<AnimationView*>(child.get()); view && view->visible()) return view;
        return nullptr;
    }

    // Must stay declared before `layer`, whose initializer already uses the fixture's engine.
    AppFixture fixture;
    Node& layer;
    CatchFishModel model;
};

TEST_F(BulletObjectTest, ALevelTheTableLacksWearsTheNearestLowerLevel) {
    const struct {
        int type, level;
        const char* frame;
        int net;
    } cases[] = {
        {1, 10, "bullet_1_01.png", 204},
        {1, 120, "bullet_1_02.png", 204},    // between 100 and 150
        {1, 99999, "bullet_1_03.png", 204},  // above the ladder's top
        {2, 7, "bullet_6_01.png", 209},
    };
    for (const auto& c : cases) {
        BulletObject& bullet = shoot({.type = c.type, .level = c.level, .curX = 500, .curY = 300});
        ASSERT_NE(bullet.frame(), nullptr) << c.type << "/" << c.level;
        // Compares pointers: the bullet must wear the very frame that the cache holds under this
        // name.
        EXPECT_EQ(bullet.frame(), fixture.engine().frames().find(c.frame)) << c.type << "/" << c.level;
        EXPECT_EQ(bullet.getNetRes(), c.net) << c.type << "/" << c.level;
    }
    // Below the ladder's first level, or a type without rows: it flies unseen and casts no net.
    BulletObject& unseen = shoot({.type = 1, .level = 0, .curX = 500, .curY = 300});
    EXPECT_EQ(unseen.frame(), nullptr);
    EXPECT_EQ(unseen.getNetRes(), 0);
}

TEST_F(BulletObjectTest, TheNodeFacesTheFlightAndStandsAtTheBoardPoint) {
    // An angle of pi/2 flies straight up the screen. In 0.1 seconds the bullet covers 80 units,
    // from 500 to 420, and its node then stands at 576 - 420 = 156. Rotation 0 is therefore the
    // upward direction.
    BulletObject& bullet = shoot({.type = 1, .level = 10, .fireAngle = kPi / 2, .curX = 300, .curY = 500});
    bullet.update(0.1);
    EXPECT_NEAR(bullet.getY(), 420, 1e-9);
    // The tolerance is wider than for getY() because node positions are floats.
    EXPECT_NEAR(bullet.position().x, 300, 1e-3);
    EXPECT_NEAR(bullet.position().y, 576 - 420, 1e-3);
    EXPECT_NEAR(bullet.rotation(), 0, 1e-4);
}

TEST_F(BulletObjectTest, ALockLastsUntilTheFirstBounceAndPutsTheNetOnTheFish) {
    auto made = FishObject::create({.model = &model, .type = 1, .pathId = 1});
    ASSERT_NE(made, nullptr);
    FishObject& fish = layer.add(std::move(made));
    // Moves the fish along its path first, so that it has a position to compare the net with.
    fish.update(3);

    BulletObject& straight = shoot({.type = 1, .level = 10, .fireAngle = kPi / 2, .curX = 100, .curY = 300});
    // At 800 units a second one frame covers about 13 units. From y 300 this bullet reaches no
    // edge and keeps its lock, so its net lands on the fish and not at the bullet.
    straight.setFireFish(&fish);
    straight.update(kFrame);
    EXPECT_EQ(straight.getFireFish(), &fish);
    straight.playHit();
    EXPECT_FALSE(straight.visible());
    ASSERT_NE(net(), nullptr);
    EXPECT_EQ(net()->position(), fish.position());

    // From y 5 the same step would pass the top edge at 0, so the bullet bounces in its first
    // frame and loses the lock.
    BulletObject& bouncing = shoot({.type = 1, .level = 10, .fireAngle = kPi / 2, .curX = 100, .curY = 5});
    bouncing.setFireFish(&fish);
    bouncing.update(kFrame);
    EXPECT_EQ(bouncing.getFireFish(), nullptr);
}

TEST_F(BulletObjectTest, TheNetRemovesTheBulletWhenItHasPlayed) {
    BulletObject& bullet = shoot({.type = 1, .level = 10, .curX = 500, .curY = 300});
    // This Ref does not keep the bullet alive. It turns false once the bullet is destroyed, which
    // the end of the test relies on.
    const Ref<BulletObject> ref(&bullet);
    bullet.playHit();
    AnimationView* shown = net();
    ASSERT_NE(shown, nullptr);
    // Without a locked fish the net opens where the bullet is.
    EXPECT_EQ(shown->position(), bullet.position());
    const Ref<AnimationView> netRef(shown);
    // Read before the loop, since the net may be gone by its end. The extra 0.2 seconds leave room
    // for the removal after the last picture.
    const double playTime = shown->getTotalTime() + 0.2;
    for (double t = 0; t < playTime; t += kFrame) {
        // The animation manager and the engine are stepped by the same frame time, so the net's
        // pictures and the stage advance together.
        animationMgr().update(kFrame);
        fixture.engine().step(kFrame);
    }
    EXPECT_FALSE(ref);
    EXPECT_FALSE(netRef);
}

}  // namespace
}  // namespace ondavel::test
