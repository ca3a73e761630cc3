#include "lib/curves/bezier.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace ondavel {
namespace {

// The arc length of the segment's curve, walked by parameter in many small chords.
double measured(const Bezier& segment, double to = 1) {
    const auto& p = segment.points();
    const auto at = [&](double u) { return (1 - u) * (1 - u) * p[0] + 2 * (1 - u) * u * p[1] + u * u * p[2]; };
    constexpr int kSteps = 20000;
    double length = 0;
    for (int i = 1; i <= kSteps; ++i) length += glm::distance(at(to * (i - 1) / kSteps), at(to * i / kSteps));
    return length;
}

}  // namespace

TEST(Bezier, ASegmentIsWalkedAtConstantSpeedFromItsStartToItsEnd) {
    Bezier segment({1080, 483}, {1003, 116}, {734, 34}, 3.0, false);
    EXPECT_NEAR(segment.getTotalLength(), measured(segment), 0.01);

    // Equal times cover equal stretches of the curve.
    constexpr int kParts = 12;
    glm::dvec2 previous = segment.getPoint(0).position;
    for (int i = 1; i <= kParts; ++i) {
        const glm::dvec2 next = segment.getPoint(3.0 * i / kParts).position;
        EXPECT_NEAR(glm::distance(previous, next), segment.getTotalLength() / kParts, 0.5) << i;
        previous = next;
    }

    // At the start the base point is the position itself; at the end the position is the end point.
    const Bezier::Sample start = segment.getPoint(0);
    EXPECT_EQ(start.position, glm::dvec2(1080, 483));
    EXPECT_EQ(start.base, start.position);
    EXPECT_NEAR(glm::distance(segment.getPoint(3.0).position, glm::dvec2(734, 34)), 0, 1e-6);
    // Midway the base point lies on the leg from the start to the control point, behind the position.
    const Bezier::Sample mid = segment.getPoint(1.5);
    const glm::dvec2 leg = glm::dvec2(1003, 116) - glm::dvec2(1080, 483);
    const glm::dvec2 toBase = mid.base - glm::dvec2(1080, 483);
    EXPECT_NEAR(leg.x * toBase.y - leg.y * toBase.x, 0, 1e-6);
}

TEST(Bezier, LookUpsInOneSlotOfTheCacheReturnTheFirstPoint) {
    Bezier cached({0, 0}, {300, 400}, {600, 0}, 4.0, true);
    const glm::dvec2 first = cached.getPoint(1.003, true).position;
    // 1.003 s and 1.006 s both fall in slot 60.
    EXPECT_EQ(cached.getPoint(1.006, true).position, first);
    EXPECT_NE(cached.getPoint(1.006, false).position, first);
    EXPECT_NE(cached.getPoint(1.006).position, first);
    // The next slot is its own.
    EXPECT_NE(cached.getPoint(1.01, true).position, first);

    Bezier uncached({0, 0}, {300, 400}, {600, 0}, 4.0, false);
    uncached.getPoint(1.003, true);
    EXPECT_EQ(uncached.getPoint(1.006, true).position, uncached.pointAt(1.006).position);
}

TEST(Bezier, StraightSegmentsAreMeasuredAndWalkedWithoutStalling) {
    const struct {
        const char* what;
        glm::dvec2 p0, p1, p2;
        double length;
        // A time and where the fish is then.
        double t;
        glm::dvec2 at;
    } cases[] = {
        {"control on the start", {0, 0}, {0, 0}, {100, 100}, 100 * std::sqrt(2.0), 1, {50, 50}},
        {"control at the midpoint", {0, 0}, {50, 50}, {100, 100}, 100 * std::sqrt(2.0), 1, {50, 50}},
        // Out to (133.3, 133.3) and back to (100, 100): 166.7 along each axis.
        {"control beyond the end",
         {0, 0},
         {200, 200},
         {100, 100},
         500 * std::sqrt(2.0) / 3,
         1.6,
         {400 / 3.0, 400 / 3.0}},
        {"there and back", {0, 0}, {100, 100}, {0, 0}, 100 * std::sqrt(2.0), 1, {50, 50}},
        // All three on one point: the end moves by one unit right and down.
        {"one point", {5, 5}, {5, 5}, {5, 5}, std::sqrt(2.0), 1, {5.5, 5.5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Bezier segment(c.p0, c.p1, c.p2, 2.0, true);
        EXPECT_NEAR(segment.getTotalLength(), c.length, 1e-6);
        const Bezier::Sample sample = segment.getPoint(c.t, true);
        EXPECT_NEAR(sample.position.x, c.at.x, 1e-3);
        EXPECT_NEAR(sample.position.y, c.at.y, 1e-3);
        for (double t = 0; t <= 2.0; t += 0.05) {
            const Bezier::Sample s = segment.getPoint(t, true);
            EXPECT_TRUE(std::isfinite(s.position.x) && std::isfinite(s.position.y) && std::isfinite(s.base.x) &&
                        std::isfinite(s.base.y))
                << t;
        }
    }
}

TEST(Bezier, ALineAlongAnAxisEndsOneUnitFurtherAndIsMeasuredByTheFormula) {
    Bezier horizontal({0, 100}, {50, 100}, {100, 100}, 1.0, false);
    EXPECT_EQ(horizontal.points()[2], glm::dvec2(100, 101));
    EXPECT_NEAR(horizontal.getTotalLength(), measured(horizontal), 1e-3);
    EXPECT_NEAR(horizontal.getPoint(0.5).position.x, 50, 0.01);

    Bezier vertical({300, 0}, {300, 200}, {300, 400}, 1.0, false);
    EXPECT_EQ(vertical.points()[2], glm::dvec2(301, 400));
    EXPECT_NEAR(vertical.getTotalLength(), measured(vertical), 1e-3);
}

}  // namespace ondavel
