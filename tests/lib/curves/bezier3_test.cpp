// The cubic segment walks at constant speed along its arc length, and the inversion of the length ends with a
// point on the curve wherever the curve stands still.
#include "lib/curves/bezier3.h"

#include <cmath>

#include <gtest/gtest.h>

namespace ondavel {
namespace {

using P = glm::dvec2;

void expectNear(P got, P want, double tolerance) {
    EXPECT_NEAR(got.x, want.x, tolerance);
    EXPECT_NEAR(got.y, want.y, tolerance);
}

// With evenly spaced points the share of the length equals the parameter, so time 1 of 2 is
// parameter 0.5. De Casteljau's steps give 50, 150, 250, then 100 and 200, which are `a` and `c`,
// and their middle 150. The speed is per unit of parameter, 3 * 100 = 300, whatever the duration.
TEST(Bezier3, AStraightEvenCurveIsWalkedAtItsSpeed) {
    const Bezier3 line({P{0, 0}, P{100, 0}, P{200, 0}, P{300, 0}}, 2);
    EXPECT_DOUBLE_EQ(line.getTimeLen(), 2);
    EXPECT_NEAR(line.speedAt(0.3), 300, 1e-9);
    EXPECT_NEAR(line.getTotalLength(), 300, 1e-9);
    const auto half = line.getPoint(1);
    expectNear(half.position, {150, 0}, 1e-6);
    expectNear(half.a, {100, 0}, 1e-6);
    expectNear(half.c, {200, 0}, 1e-6);
}

TEST(Bezier3, TakesTheShareOfTheLengthNotOfTheParameter) {
    const Bezier3 bunched({P{0, 0}, P{10, 0}, P{20, 0}, P{300, 0}}, 1);
    const auto half = bunched.getPoint(0.5);
    expectNear(half.position, {150, 0}, 0.05);
    // Here x = 30u + 270u^3, which reaches 150, half of the length, near u = 0.777. Parameter 0.5
    // would give only 48.75.
    EXPECT_NEAR(bunched.parameterAt(0.5), 0.777, 0.001);
    // The direction of travel runs from A to C.
    EXPECT_GT(half.c.x, half.a.x);
    expectNear(bunched.getPoint(0).position, {0, 0}, 1e-9);
    expectNear(bunched.getPoint(1).position, {300, 0}, 1e-6);
}

TEST(Bezier3, StandingPointsAndTimesBeyondTheEndsGiveAPointOnTheCurve) {
    struct Case {
        const char* what;
        std::array<P, 4> points;
        double t;
        P want;
    };
    // Equal neighbouring points at an end make the speed there zero, where dividing by it would
    // give no finite number. The last two cases lie outside the duration of 1 and must stop at the
    // nearer end.
    const Case cases[] = {
        {"the first two points equal, at the start", {P{5, 5}, P{5, 5}, P{50, 80}, P{100, 0}}, 0, {5, 5}},
        {"the last two points equal, at the end", {P{0, 0}, P{50, 80}, P{100, 0}, P{100, 0}}, 1, {100, 0}},
        {"all four points equal", {P{7, 3}, P{7, 3}, P{7, 3}, P{7, 3}}, 0.5, {7, 3}},
        {"before the start", {P{0, 0}, P{100, 0}, P{200, 0}, P{300, 0}}, -4, {0, 0}},
        {"after the end", {P{0, 0}, P{100, 0}, P{200, 0}, P{300, 0}}, 9, {300, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Bezier3 curve(c.points, 1);
        const auto sample = curve.getPoint(c.t);
        ASSERT_TRUE(std::isfinite(sample.position.x) && std::isfinite(sample.position.y));
        expectNear(sample.position, c.want, 1e-3);
        const double u = curve.parameterAt(c.t);
        EXPECT_GE(u, 0);
        EXPECT_LE(u, 1);
    }
}

// The speed per parameter falls from 900 at the ends to 450 in the middle, so equal parameter
// steps would cover unequal lengths. With a duration of 10, each unit of time must cover a tenth
// of the length.
TEST(Bezier3, AnSBendKeepsEvenSteps) {
    const Bezier3 bend({P{0, 0}, P{300, 0}, P{0, 300}, P{300, 300}}, 10);
    const double step = bend.getTotalLength() / 10;
    for (int k = 1; k <= 10; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(bend.lengthAt(bend.parameterAt(k)), step * k, 0.1);
    }
}

}  // namespace
}  // namespace ondavel
