/*
 * Draws nine-slice panels whose corners carry four different colours, then samples single pixels
 * to see where each part of the picture went. The panel helper paints the texture, a slice on the
 * engine's stage stretches it, and drawFrame returns the image that the checks read. Sample points
 * count y from the bottom while the texture's rows run from the top, so red and green belong at
 * large y.
 */
#include "engine/scene/nine_slice.h"

#include <gtest/gtest.h>

#include "engine/render/sprite_frame.h"
#include "engine/render/texture.h"
#include "support/gl_fixture.h"

namespace ondavel {
namespace {

constexpr Color4 kRed{255, 0, 0, 255};
constexpr Color4 kGreen{0, 255, 0, 255};
constexpr Color4 kBlue{0, 0, 255, 255};
constexpr Color4 kWhite{255, 255, 255, 255};
constexpr Color4 kGrey{128, 128, 128, 255};
constexpr Color4 kBlack{0, 0, 0, 255};
constexpr int kCorner = 4;

// `width` x 12 pixels: grey, with 4x4 corners red (top-left), green (top-right), blue and white (bottom).
std::shared_ptr<Texture> panel(int width) {
    const int height = 12;
    std::vector<uint8_t> rgba;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool left = x < kCorner, right = x >= width - kCorner;
            const bool top = y < kCorner, bottom = y >= height - kCorner;
            Color4 c = kGrey;
            if (top && left) c = kRed;
            if (top && right) c = kGreen;
            if (bottom && left) c = kBlue;
            if (bottom && right) c = kWhite;
            rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
        }
    }
    auto texture = Texture::fromPixels(width, height, rgba.data());
    // Without smoothing, a sample near a colour border returns one texel and not a mix, so the
    // checks can sit within a pixel of it.
    texture->setSmooth(false);
    return texture;
}

}  // namespace

using NineSliceDrawing = test::GlTest;

TEST_F(NineSliceDrawing, StretchesEdgesAndCentreButNotCorners) {
    auto& slice = engine.stage().add<NineSlice>(SpriteFrame::whole(panel(12)), Rect{4, 4, 4, 4});
    EXPECT_EQ(slice.size(), (Size{12, 12}));
    slice.setSize(200, 100);
    const Image image = drawFrame();
    EXPECT_TRUE(test::colorNear(pixel(image, 3, 97), kRed));
    EXPECT_TRUE(test::colorNear(pixel(image, 196, 97), kGreen));
    EXPECT_TRUE(test::colorNear(pixel(image, 3, 3), kBlue));
    EXPECT_TRUE(test::colorNear(pixel(image, 196, 3), kWhite));
    // Points just past a corner tell stretching from scaling: were the whole picture scaled to 200
    // wide, red would reach x 200 * 4 / 12, about 67, and (5, 97) would not be grey.
    for (auto [x, y] : {std::pair{5, 97}, {5, 2}, {194, 2}, {2, 5}, {2, 94}, {100, 50}})
        EXPECT_TRUE(test::colorNear(pixel(image, x, y), kGrey)) << x << "," << y;
    EXPECT_TRUE(test::colorNear(pixel(image, 201, 50), kBlack));
}

TEST_F(NineSliceDrawing, TrimmedFramesKeepTheirEmptyBorder) {
    // The panel with two clear columns on its left trimmed away: 10 pixels of a 12-pixel-wide picture.
    auto frame = std::make_shared<SpriteFrame>();
    frame->texture = panel(10);
    frame->rect = {0, 0, 10, 12};
    frame->originalSize = {12, 12};
    // The 10 columns span x 2..12 of the original, so their centre is 7 against the picture's 6:
    // an offset of 1.
    frame->offset = {1, 0};
    // The insets count from the untrimmed edges: the left strip holds 2 empty and 2 blue columns,
    // and the other 2 blue ones fall in the middle 4, which stretch 48-fold over x 4..196.
    auto& slice = engine.stage().add<NineSlice>(frame, Rect{4, 4, 4, 4});
    slice.setSize(200, 100);
    const Image image = drawFrame();
    EXPECT_TRUE(test::colorNear(pixel(image, 1, 50), kBlack));
    EXPECT_TRUE(test::colorNear(pixel(image, 1, 3), kBlack));
    EXPECT_TRUE(test::colorNear(pixel(image, 3, 3), kBlue));     // the picture's corner, 2 units wide from x 2
    EXPECT_TRUE(test::colorNear(pixel(image, 5, 3), kBlue));     // runs on into the stretched edge
    EXPECT_TRUE(test::colorNear(pixel(image, 196, 3), kWhite));  // the right corner is whole
}

TEST_F(NineSliceDrawing, CornersShrinkEvenlyWhenTooBigForTheSize) {
    auto& slice = engine.stage().add<NineSlice>(SpriteFrame::whole(panel(12)), Rect{4, 4, 4, 4});
    slice.setScale(10);
    slice.setSize(4, 12);  // 40 x 120 on screen: both 40-wide corners squeezed to 20 each
    const Image image = drawFrame();
    EXPECT_TRUE(test::colorNear(pixel(image, 15, 5), kBlue));
    EXPECT_TRUE(test::colorNear(pixel(image, 25, 5), kWhite));
    EXPECT_TRUE(test::colorNear(pixel(image, 45, 5), kBlack));
}

}  // namespace ondavel
