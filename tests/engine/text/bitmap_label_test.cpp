#include "engine/text/bitmap_label.h"

#include <gtest/gtest.h>

#include "engine/render/sprite_frame.h"
#include "engine/render/texture.h"
#include "support/gl_fixture.h"
#include "support/logged_errors.h"

namespace ondavel {
namespace {

constexpr Color4 kRed{255, 0, 0, 255};
constexpr Color4 kGreen{0, 255, 0, 255};
constexpr Color4 kBlue{0, 0, 255, 255};
constexpr Color4 kBlack{0, 0, 0, 255};
constexpr int kCell = 4;

// A strip of three 4x4 cells, red, green and blue, for "0", "1" and "2".
std::shared_ptr<Texture> digits() {
    std::vector<uint8_t> pixels;
    for (int y = 0; y < kCell; ++y)
        for (const Color4& c : {kRed, kGreen, kBlue})
            for (int x = 0; x < kCell; ++x) pixels.insert(pixels.end(), {c.r, c.g, c.b, c.a});
    auto texture = Texture::fromPixels(3 * kCell, kCell, pixels.data());
    texture->setSmooth(false);
    return texture;
}

}  // namespace

using BitmapLabelDrawing = test::GlTest;

TEST_F(BitmapLabelDrawing, DrawsEachCharacterFromItsCellAndSkipsUnknownOnes) {
    const std::string text = std::string("2x0\xFF") + "1";  // an unknown character and a broken byte
    auto& label = engine.stage().add<BitmapLabel>(digits(), Size{kCell, kCell}, U'0', text);
    EXPECT_EQ(label.cellCount(), 3);
    EXPECT_EQ(label.size(), (Size{3 * kCell, kCell}));  // "x" and the broken byte take no room
    label.setScale(10);
    label.setPosition(100, 100);
    Image image = drawFrame();
    EXPECT_TRUE(test::colorNear(pixel(image, 120, 120), kBlue));
    EXPECT_TRUE(test::colorNear(pixel(image, 160, 120), kRed));
    EXPECT_TRUE(test::colorNear(pixel(image, 200, 120), kGreen));
    EXPECT_TRUE(test::colorNear(pixel(image, 225, 120), kBlack));

    label.setText("3/");  // before and after the map
    EXPECT_EQ(label.size(), (Size{0, kCell}));
    image = drawFrame();
    EXPECT_TRUE(test::colorNear(pixel(image, 120, 120), kBlack));
}

TEST_F(BitmapLabelDrawing, CellsOfATrimmedFrameKeepTheirPlaces) {
    // The strip's last cell was trimmed away, and its first cell lost its left half.
    auto frame = std::make_shared<SpriteFrame>();
    frame->texture = digits();
    frame->rect = {2, 0, 2 * kCell - 2, kCell};  // red's right half, then green
    frame->originalSize = {3 * kCell, kCell};
    frame->offset = {-1, 0};  // the packed part spans 2 to 8 of 12
    auto& label = engine.stage().add<BitmapLabel>(frame, Size{kCell, kCell}, U'a', "cab");
    EXPECT_EQ(label.size(), (Size{3 * kCell, kCell}));
    label.setScale(10);
    label.setPosition(100, 100);
    const Image image = drawFrame();
    EXPECT_TRUE(test::colorNear(pixel(image, 120, 120), kBlack));  // "c" was trimmed away
    EXPECT_TRUE(test::colorNear(pixel(image, 150, 120), kBlack));  // the trimmed left half of "a"
    EXPECT_TRUE(test::colorNear(pixel(image, 170, 120), kRed));
    EXPECT_TRUE(test::colorNear(pixel(image, 200, 120), kGreen));
}

TEST_F(BitmapLabelDrawing, UnknownMapShowsNothing) {
    test::ExpectLoggedErrors errors;
    auto& label = engine.stage().add<BitmapLabel>("no_such_digits.png", Size{10, 10}, U'0', "123");
    EXPECT_EQ(label.cellCount(), 0);
    EXPECT_EQ(label.size().width, 0);
    drawFrame();
    EXPECT_EQ(errors.lines().size(), 1U);
}

}  // namespace ondavel
