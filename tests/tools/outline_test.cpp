#include "assetc/outline.h"

#include <cmath>

#include <gtest/gtest.h>

namespace ondavel::assetc {
namespace {

// A filled disc of radius `r` about the centre of a square picture.
Bitmap disc(int side, double r) {
    Bitmap bitmap(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (std::hypot(x + 0.5 - side / 2.0, y + 0.5 - side / 2.0) <= r) bitmap.pixel(x, y)[3] = 255;
    return bitmap;
}

bool inside(const std::vector<OutlinePoint>& polygon, double x, double y) {
    bool left = false;
    bool right = false;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const OutlinePoint& a = polygon[i];
        const OutlinePoint& b = polygon[(i + 1) % polygon.size()];
        const double side = (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
        left = left || side > 1e-9;
        right = right || side < -1e-9;
    }
    return !(left && right);
}

double area(const std::vector<OutlinePoint>& polygon) {
    double twice = 0;
    for (size_t i = 0; i < polygon.size(); ++i)
        twice +=
            polygon[i].x * polygon[(i + 1) % polygon.size()].y - polygon[(i + 1) % polygon.size()].x * polygon[i].y;
    return std::abs(twice) / 2;
}

}  // namespace

TEST(Outline, HoldsEverythingALinearSampleCanReadInFewCorners) {
    const Bitmap picture = disc(40, 18);
    const auto outline = coverOutline(picture, 8);
    ASSERT_GE(outline.size(), 3U);
    EXPECT_LE(outline.size(), 12U);
    // Every shown texel, grown by the half texel a linear sample reaches beyond it, lies inside.
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (picture.pixel(x, y)[3] != 0)
                for (const double dx : {-0.5, 1.5})
                    for (const double dy : {-0.5, 1.5}) {
                        const double px = std::clamp(x + dx, 0.0, 40.0);
                        const double py = std::clamp(y + dy, 0.0, 40.0);
                        EXPECT_TRUE(inside(outline, px, py)) << x << "," << y;
                    }
    for (const OutlinePoint& p : outline) {
        EXPECT_TRUE(p.x >= 0 && p.x <= 40 && p.y >= 0 && p.y <= 40) << p.x << "," << p.y;
    }
    // An octagon about a disc: well short of the square.
    EXPECT_LT(area(outline), 0.9 * 40 * 40);
}

TEST(Outline, NoneWhereItWouldNotSave) {
    Bitmap full(10, 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 10; ++x) full.pixel(x, y)[3] = 255;
    EXPECT_TRUE(coverOutline(full).empty());
    EXPECT_TRUE(coverOutline(Bitmap(10, 6)).empty());
    // A disc that nearly fills its square saves less than asked.
    EXPECT_TRUE(coverOutline(disc(40, 18), 8, 0.5).empty());
}

}  // namespace ondavel::assetc
