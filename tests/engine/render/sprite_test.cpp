#include "engine/scene/sprite.h"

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
constexpr Color4 kBlack{0, 0, 0, 255};

// 2x2 pixels, rows from the top: red green / blue white.
std::shared_ptr<Texture> quadrants() {
    const uint8_t pixels[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    auto texture = Texture::fromPixels(2, 2, pixels);
    texture->setSmooth(false);
    return texture;
}

}  // namespace

using SpriteDrawing = test::GlTest;

TEST_F(SpriteDrawing, LandsAtItsPlaceTheRightWayUpAndFlips) {
    auto& sprite = engine.stage().add<Sprite>(SpriteFrame::whole(quadrants()));
    sprite.setScale(20);  // 40x40 from (100, 100)
    sprite.setPosition(100, 100);
    Image image = drawFrame();
    EXPECT_TRUE(test::colorNear(pixel(image, 110, 130), kRed));
    EXPECT_TRUE(test::colorNear(pixel(image, 130, 130), kGreen));
    EXPECT_TRUE(test::colorNear(pixel(image, 110, 110), kBlue));
    EXPECT_TRUE(test::colorNear(pixel(image, 130, 110), kWhite));
    EXPECT_TRUE(test::colorNear(pixel(image, 98, 120), kBlack));
    EXPECT_TRUE(test::colorNear(pixel(image, 142, 120), kBlack));

    sprite.setFlippedX(true);
    image = drawFrame();
    EXPECT_TRUE(test::colorNear(pixel(image, 110, 130), kGreen));
    EXPECT_TRUE(test::colorNear(pixel(image, 130, 110), kBlue));
    sprite.setFlippedX(false);
    sprite.setFlippedY(true);
    image = drawFrame();
    EXPECT_TRUE(test::colorNear(pixel(image, 110, 130), kBlue));

    sprite.setFlippedY(false);
    sprite.setAnchor({0.5F, 0.5F});
    sprite.setRotation(90);  // clockwise about (100, 100): the top-left quadrant turns to the top-right
    sprite.setColor({255, 0, 0});
    image = drawFrame();
    EXPECT_TRUE(test::colorNear(pixel(image, 110, 110), kRed));   // red, tinted red
    EXPECT_TRUE(test::colorNear(pixel(image, 110, 90), kBlack));  // green, tinted red
    EXPECT_TRUE(test::colorNear(pixel(image, 90, 90), kRed));     // white, tinted red
    EXPECT_TRUE(test::colorNear(pixel(image, 90, 110), kBlack));  // blue, tinted red
}

TEST_F(SpriteDrawing, BlendsPremultipliedNormalAndAdditive) {
    const uint8_t green[] = {0, 255, 0, 255};
    auto texture = Texture::fromPixels(1, 1, green);
    Image image = drawFrame([&](Renderer& r) {
        const Color4 red = vertexColor({100, 0, 0}, 255, BlendMode::normal);
        const Vertex under[4] = {
            {{0, 0}, {0, 0}, red}, {{200, 0}, {0, 0}, red}, {{0, 100}, {0, 0}, red}, {{200, 100}, {0, 0}, red}};
        r.drawQuad(nullptr, under);
        for (BlendMode blend : {BlendMode::normal, BlendMode::additive}) {
            const float x = blend == BlendMode::normal ? 0 : 100;
            const Color4 half = vertexColor(colors::white, 128, blend);
            const Vertex over[4] = {{{x, 0}, {0, 1}, half},
                                    {{x + 100, 0}, {1, 1}, half},
                                    {{x, 100}, {0, 0}, half},
                                    {{x + 100, 100}, {1, 0}, half}};
            r.drawQuad(texture.get(), over, blend);
        }
    });
    EXPECT_TRUE(test::colorNear(pixel(image, 50, 50), {50, 128, 0, 255}));
    EXPECT_TRUE(test::colorNear(pixel(image, 150, 50), {100, 128, 0, 255}));
    EXPECT_EQ(renderer.stats().drawCalls, 1);
    EXPECT_EQ(renderer.stats().quads, 3);
}

}  // namespace ondavel
