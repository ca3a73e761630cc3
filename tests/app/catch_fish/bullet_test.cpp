// A bullet's flight and its bounces off the board's edges.
#include "app/models/catch_fish/bullet.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

namespace ondavel {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kFrame = 1.0 / 60;

Bullet at(double x, double y, double angle) {
    return Bullet({.curAngle = angle, .curX = x, .curY = y});
}

TEST(BulletTest, FliesStraightAndTurnsBackAtASideEdge) {
    Bullet bullet = at(1000, 300, 0);
    bullet.update(kFrame);
    EXPECT_NEAR(bullet.getX(), 1013.333, 1e-3);
    EXPECT_DOUBLE_EQ(bullet.getY(), 300);
    bullet.update(kFrame);
    // 10.67 units to the wall, the remaining 2.67 back.
    EXPECT_NEAR(bullet.getX(), 1021.333, 1e-3);
    EXPECT_DOUBLE_EQ(bullet.getCurAngle(), kPi);
}

TEST(BulletTest, BouncesOffTheTopAndOutOfACornerAlongTheSide) {
    const double step = 800 * kFrame;
    const double diagonal = std::sin(kPi / 4);
    Bullet up = at(500, 5, kPi / 4);
    up.update(kFrame);
    EXPECT_NEAR(up.getCurAngle(), 7 * kPi / 4, 1e-12);
    // The horizontal share is never shortened: the whole step less the wall's diagonal goes back down.
    EXPECT_NEAR(up.getY(), (step - std::hypot(step * diagonal, 5)) * diagonal, 1e-9);

    // Into the top-left corner at 3π/4 with distance to spare: the top rule there, then the side rule along the
    // left edge, which keeps the vertical share of what remains.
    Bullet corner = at(5, 5, 3 * kPi / 4);
    corner.update(kFrame);
    EXPECT_NEAR(corner.getCurAngle(), 7 * kPi / 4, 1e-12);
    const double rest = step - std::sqrt(50.0);
    const double down = rest * diagonal;
    EXPECT_NEAR(corner.getX(), (rest - down) * diagonal, 1e-9);
    EXPECT_NEAR(corner.getY(), down + (rest - down) * diagonal, 1e-9);
}

TEST(BulletTest, AStepOfAUnitOrLessDoesNotMove) {
    Bullet bullet = at(500, 300, 1);
    bullet.update(1.0 / 800);
    EXPECT_DOUBLE_EQ(bullet.getX(), 500);
    EXPECT_DOUBLE_EQ(bullet.getY(), 300);
}

TEST(BulletTest, AShotAlongTheBottomEdgeTurnsAtTheCornerInsteadOfLoopingThere) {
    // The bottom-left cannon's straight shot: it runs along the edge, meets the corner and comes back along it.
    Bullet bullet = at(301, 576, 0);
    for (int frame = 0; frame < 60; ++frame) bullet.update(kFrame);
    EXPECT_DOUBLE_EQ(bullet.getY(), 576);
    EXPECT_DOUBLE_EQ(bullet.getCurAngle(), kPi);
    // 800 units: 723 to the corner, 77 back.
    EXPECT_NEAR(bullet.getX(), 1024 - (800 - 723), 1);

    // Along the top edge to the left corner likewise.
    Bullet top = at(10, 0, kPi);
    top.update(kFrame);
    EXPECT_NEAR(top.getY(), 0, 1e-9);
    EXPECT_NEAR(top.getX(), 800 * kFrame - 10, 1e-9);
    EXPECT_NEAR(top.getCurAngle(), 0, 1e-12);
}

}  // namespace
}  // namespace ondavel
