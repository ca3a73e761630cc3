/*
 * Checks the easing curves as plain functions from time to progress: their values at 0, 0.5 and 1,
 * and how far some of them leave that range in between.
 */
#include "engine/action/ease.h"

#include <functional>

#include <gtest/gtest.h>

namespace ondavel {
namespace {

struct CurveCase {
    const char* name;
    std::function<double(double)> curve;
    double half;  // the value at 0.5
};

TEST(Ease, CurvesStartAtZeroEndAtOneAndPassTheirMidpoint) {
    // The rate acts as an exponent, so at 0.5 a rate of 3 gives 0.125. In and out variants mirror
    // each other, so their midpoints add up to 1, as 0.234375 and 0.765625 do for the bounces.
    const CurveCase cases[] = {
        {"in", [](double t) { return ease::in(t); }, 0.25},
        {"in rate 3", [](double t) { return ease::in(t, 3); }, 0.125},
        {"out", [](double t) { return ease::out(t); }, 0.75},
        {"inOut", [](double t) { return ease::inOut(t); }, 0.5},
        {"inOut rate 3", [](double t) { return ease::inOut(t, 3); }, 0.5},
        {"sineIn", ease::sineIn, 1 - std::sqrt(0.5)},
        {"sineOut", ease::sineOut, std::sqrt(0.5)},
        {"sineInOut", ease::sineInOut, 0.5},
        {"backIn", ease::backIn, -0.0876975},
        {"backOut", ease::backOut, 1.0876975},
        {"backInOut", ease::backInOut, 0.5},
        {"bounceIn", ease::bounceIn, 0.234375},
        {"bounceOut", ease::bounceOut, 0.765625},
        {"bounceInOut", ease::bounceInOut, 0.5},
        {"elasticOut", [](double t) { return ease::elasticOut(t); }, 1.015625},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(c.curve(0), 0);
        EXPECT_NEAR(c.curve(0.5), c.half, 1e-6);
        // Exactly 1, so that an eased action ends on its target.
        EXPECT_EQ(c.curve(1), 1);
    }
}

TEST(Ease, OvershootingCurvesLeaveTheRangeOnTheirWay) {
    // Starting from the normal range means that only real overshoot can move either bound.
    double lowest = 0, highest = 1;
    for (int i = 1; i < 100; ++i) {
        const double t = i / 100.0;
        lowest = std::min(lowest, ease::backIn(t));
        highest = std::max(highest, ease::elasticOut(t));
        // The bounce is the contrast here: it swings too, but has to stay within 0 and 1.
        EXPECT_GE(ease::bounceOut(t), 0);
        EXPECT_LE(ease::bounceOut(t), 1);
    }
    EXPECT_LT(lowest, -0.09);
    EXPECT_GT(highest, 1.3);
}

}  // namespace
}  // namespace ondavel
