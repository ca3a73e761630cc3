/*
 * Checks bitmap operations on images small enough to work out by hand, and the packing of
 * rectangles into one texture. The bitmap tests fill their input through withPixels or write its
 * bytes directly, then compare exact bounds, sizes or RGBA values. The packing tests check what a
 * valid layout must satisfy, and expect exact sizes only where the input settles them.
 */
#include "assetc/bitmap.h"

#include <gtest/gtest.h>

#include "assetc/rect_packer.h"

namespace ondavel::assetc {
namespace {

// The colour encodes the position, so a pixel copied from the wrong place shows: (1, 0) becomes
// 10, 0, 0, 255. Coordinates must stay at 25 or below for ten times their value to fit a byte.
Bitmap withPixels(int width, int height, std::initializer_list<std::pair<int, int>> opaque) {
    Bitmap bitmap(width, height);
    for (auto [x, y] : opaque) {
        uint8_t* p = bitmap.pixel(x, y);
        p[0] = static_cast<uint8_t>(10 * x);
        p[1] = static_cast<uint8_t>(10 * y);
        p[2] = 0;
        p[3] = 255;
    }
    return bitmap;
}

}  // namespace

TEST(Bitmap, OpaqueBoundsHoldEveryVisiblePixel) {
    EXPECT_TRUE(opaqueBounds(Bitmap(4, 4)).empty());
    EXPECT_EQ(opaqueBounds(withPixels(8, 6, {{3, 2}})), (PixelRect{3, 2, 1, 1}));
    // Neither pixel is a corner of the box: x runs from 1 to 6 and y from 1 to 4, both ends
    // included, which gives 6 by 4.
    EXPECT_EQ(opaqueBounds(withPixels(8, 6, {{1, 4}, {6, 1}})), (PixelRect{1, 1, 6, 4}));
    Bitmap faint(3, 3);
    faint.pixel(2, 2)[3] = 1;  // barely visible still counts
    EXPECT_EQ(opaqueBounds(faint), (PixelRect{2, 2, 1, 1}));
}

TEST(Bitmap, ExtrudeRepeatsTheEdgeOutwards) {
    Bitmap source = withPixels(2, 2, {{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    Bitmap out = extrude(source, 2);
    ASSERT_EQ(out.width, 6);
    ASSERT_EQ(out.height, 6);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 6; ++x) {
            // Two border pixels and the source's own make three: output columns 0 to 2 repeat
            // source column 0, and 3 to 5 repeat column 1. Rows work alike.
            const uint8_t* expected = source.pixel(x < 3 ? 0 : 1, y < 3 ? 0 : 1);
            EXPECT_EQ(std::vector<uint8_t>(out.pixel(x, y), out.pixel(x, y) + 4),
                      std::vector<uint8_t>(expected, expected + 4))
                << x << "," << y;
        }
    }
}

TEST(Bitmap, UnpremultiplyRoundsAndClearsTransparentPixels) {
    Bitmap bitmap(3, 1);
    uint8_t pixels[] = {64, 32, 0, 128, /**/ 7, 9, 3, 0, /**/ 200, 100, 50, 255};
    std::copy(std::begin(pixels), std::end(pixels), bitmap.rgba.begin());
    auto straight = unpremultiplied(bitmap);
    // 64 * 255 / 128 is 127.5 and rounds to 128; 32 gives 63.75 and rounds to 64. An alpha of 0
    // has nothing to divide by, so 7, 9, 3 become zeros.
    EXPECT_EQ(straight, (std::vector<uint8_t>{128, 64, 0, 128, 0, 0, 0, 0, 200, 100, 50, 255}));
}

TEST(RectPacker, PacksEveryRectInsideWithoutOverlap) {
    std::vector<PixelSize> sizes = {{40, 30}, {12, 60}, {64, 8}, {30, 30}, {5, 5}, {33, 17}, {20, 44}};
    auto packing = packRects(sizes, 512);
    ASSERT_TRUE(packing);
    EXPECT_EQ(packing, packRects(sizes, 512)) << "the same input packs the same way";
    for (size_t i = 0; i < sizes.size(); ++i) {
        const auto& a = packing->places[i];
        EXPECT_EQ(a.width, sizes[i].width);
        EXPECT_EQ(a.height, sizes[i].height);
        EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.width <= packing->width && a.y + a.height <= packing->height);
        for (size_t j = 0; j < i; ++j) {
            const auto& b = packing->places[j];
            // Rectangles that only share an edge count as apart, as x + width is the first column
            // outside.
            bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
            EXPECT_TRUE(apart) << i << " overlaps " << j;
        }
    }
}

TEST(RectPacker, PicksTheSmallestTextureAndRefusesWhatCannotFit) {
    std::vector<PixelSize> four(4, PixelSize{16, 16});
    auto packing = packRects(four, 512);
    ASSERT_TRUE(packing);
    // Four squares of 16 fill 32 by 32 with no pixel to spare.
    EXPECT_EQ(packing->width, 32);
    EXPECT_EQ(packing->height, 32);
    // A texture is cut to what its rectangles use, in steps of four pixels.
    auto strip = packRects(std::vector<PixelSize>{{100, 10}, {20, 7}}, 512);
    ASSERT_TRUE(strip);
    // Side by side, 100 and 20 make 120; the taller height, 10, is rounded up to 12.
    EXPECT_EQ(strip->width, 120);
    EXPECT_EQ(strip->height, 12);
    EXPECT_FALSE(packRects(std::vector<PixelSize>{{600, 10}}, 512));
    // 512 by 512 holds exactly four squares of 256, so the fifth has no place.
    EXPECT_FALSE(packRects(std::vector<PixelSize>(5, PixelSize{256, 256}), 512));
}

}  // namespace ondavel::assetc
