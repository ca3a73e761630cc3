/*
 * Checks where a sprite's texels land on the board and how colours combine when quads overlap. A
 * four-colour texture makes each quadrant recognisable, so one sprite can be moved, flipped,
 * turned and tinted in sequence, with a new frame drawn after a change to read its effect. The
 * blending test skips sprites and hands quads straight to the renderer, to control the texel, the
 * tint and the blend of each.
 */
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
    // Scaled 20-fold, smoothed texels would run into each other and the quadrants would lose their
    // plain colours.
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

    // Flips mirror the picture inside its box, so the same sample points still hit the sprite and
    // just the colours change places.
    sprite.setFlippedX(true);
    image = drawFrame();
    EXPECT_TRUE(test::colorNear(pixel(image, 110, 130), kGreen));
    EXPECT_TRUE(test::colorNear(pixel(image, 130, 110), kBlue));
    sprite.setFlippedX(false);
    sprite.setFlippedY(true);
    image = drawFrame();
    EXPECT_TRUE(test::colorNear(pixel(image, 110, 130), kBlue));

    sprite.setFlippedY(false);
    // The centre anchor now sits on (100, 100), so the box moves to 80..120 on both axes and the
    // sample points move with it.
    sprite.setAnchor({0.5F, 0.5F});
    sprite.setRotation(90);  // clockwise about (100, 100): the top-left quadrant turns to the top-right
    // The tint multiplies each channel: white keeps its red, while green and blue have none and
    // turn black.
    sprite.setColor({255, 0, 0});
    image = drawFrame();
    EXPECT_TRUE(test::colorNear(pixel(image, 110, 110), kRed));   // red, tinted red
    EXPECT_TRUE(test::colorNear(pixel(image, 110, 90), kBlack));  // green, tinted red
    EXPECT_TRUE(test::colorNear(pixel(image, 90, 90), kRed));     // white, tinted red
    EXPECT_TRUE(test::colorNear(pixel(image, 90, 110), kBlack));  // blue, tinted red
}

TEST_F(SpriteDrawing, BlendsPremultipliedNormalAndAdditive) {
    // White on the left half, green on the right: one texture for the dark red ground and both overlays.
    const uint8_t pixels[] = {255, 255, 255, 255, 0, 255, 0, 255};
    auto texture = Texture::fromPixels(2, 1, pixels);
    texture->setSmooth(false);
    // One u for the four corners makes the whole quad read a single texel: 0.25 is the middle of
    // the white one, 0.75 of the green one.
    auto quad = [&](Renderer& r, Rect box, float u, Color4 tint, BlendMode blend) {
        const Vertex corners[4] = {{{box.minX(), box.minY()}, {u, 0.5F}, tint},
                                   {{box.maxX(), box.minY()}, {u, 0.5F}, tint},
                                   {{box.minX(), box.maxY()}, {u, 0.5F}, tint},
                                   {{box.maxX(), box.maxY()}, {u, 0.5F}, tint}};
        r.drawQuad(texture.get(), corners, blend);
    };
    Image image = drawFrame([&](Renderer& r) {
        quad(r, {0, 0, 200, 100}, 0.25F, vertexColor({100, 0, 0}, 255, BlendMode::normal), BlendMode::normal);
        for (BlendMode blend : {BlendMode::normal, BlendMode::additive}) {
            const float x = blend == BlendMode::normal ? 0 : 100;
            quad(r, {x, 0, 100, 100}, 0.75F, vertexColor(colors::white, 128, blend), blend);
        }
    });
    // Normal blending leaves 127/255 of the ground's red, about 50, under the half-strength green.
    // Additive blending keeps the full 100 and adds the same 128.
    EXPECT_TRUE(test::colorNear(pixel(image, 50, 50), {50, 128, 0, 255}));
    EXPECT_TRUE(test::colorNear(pixel(image, 150, 50), {100, 128, 0, 255}));
    // Premultiplied colours let one blend state serve both modes, so the change of blend does not
    // split the batch.
    EXPECT_EQ(renderer.stats().drawCalls, 1);
    EXPECT_EQ(renderer.stats().quads, 3);
}

}  // namespace ondavel
