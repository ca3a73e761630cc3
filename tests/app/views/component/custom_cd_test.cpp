// The cooldown overlay takes the place of the sprite it is built from, whole until told otherwise, and wanes the
// other way round from the engine's radial picture.
#include "app/views/component/custom_cd.h"

#include <gtest/gtest.h>

#include "engine/scene/radial_progress.h"
#include "engine/scene/sprite.h"
#include "support/app/app_fixture.h"

namespace ondavel {
namespace {

TEST(CustomCD, StandsInTheSpritesPlaceAndShowsTheWholePie) {
    test::AppFixture app;
    auto& cell = app.root().add<Node>();
    auto& panel = cell.add<Node>();
    auto& mask = panel.add<Sprite>("common/skill_bg.png");
    mask.setPosition(30, 40);
    auto& cd = CustomCD::create({.parent = &cell, .maskSp = &mask, .scale = 2, .zorder = 5});

    EXPECT_EQ(cd.parent(), &cell);
    EXPECT_EQ(cd.zOrder(), 5);
    EXPECT_EQ(cd.position(), (Vec2{30, 40}));
    EXPECT_EQ(mask.parent(), nullptr);
    EXPECT_EQ(panel.childCount(), 0U);
    EXPECT_FLOAT_EQ(cd.scaleX(), -1);
    EXPECT_EQ(cd.getUIPross().frame(), mask.frame());
    EXPECT_FLOAT_EQ(cd.getUIPross().scaleX(), 2);
    EXPECT_FLOAT_EQ(cd.getPercentage(), 100);
    cd.setPercentage(35);
    EXPECT_FLOAT_EQ(cd.getPercentage(), 35);
    EXPECT_FLOAT_EQ(cd.getUIPross().percentage(), 35);
}

TEST(CustomCD, WithoutASpriteTakesTheSelectionBoxAtItsPosition) {
    test::AppFixture app;
    auto cd = CustomCD::make({.pos = {12, 7}});
    EXPECT_EQ(cd->position(), (Vec2{12, 7}));
    ASSERT_NE(cd->getUIPross().frame(), nullptr);
    // Only the pie is left of the built sprite.
    EXPECT_EQ(cd->childCount(), 1U);
    EXPECT_EQ(cd->size(), cd->getUIPross().size());
}

}  // namespace
}  // namespace ondavel
