/*
 * Draws small scenes and checks them in two ways: by the colour of single pixels read back, and by
 * the renderer's statistics for the frame. Some tests issue quads through a callback given to
 * drawFrame; others put nodes on the engine's stage, where they stay and are drawn again by later
 * frames. Clip rects and stencil masks work as stacks, so a push or a begin is matched by a pop
 * before the frame ends. The draw call cost set on the renderer decides how readily different
 * textures share a call, so the tests that count merged calls set it first.
 */
#include "engine/render/renderer.h"

#include <gtest/gtest.h>

#include "engine/render/image_file.h"
#include "engine/render/shader_state.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/texture.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/sprite.h"
#include "support/gl_fixture.h"
#include "support/logged_errors.h"
#include "support/paths.h"

namespace ondavel {
namespace {

constexpr Color4 kWhite{255, 255, 255, 255};
constexpr Color4 kBlack{0, 0, 0, 255};
// A draw call's worth on a GPU, where sampling several units costs less than a call of its own.
constexpr float kGpuDrawCall = 200000;

// Corners go bottom-left, bottom-right, top-left, top-right, an order drawQuad's other callers
// here keep too. The lower corners take v 1 because texture rows run from the top. A null texture
// gives plain colour.
void fill(Renderer& r, Rect box, Color4 color = kWhite, const Texture* texture = nullptr,
          BlendMode blend = BlendMode::normal) {
    const Vertex corners[4] = {{{box.minX(), box.minY()}, {0, 1}, color},
                               {{box.maxX(), box.minY()}, {1, 1}, color},
                               {{box.minX(), box.maxY()}, {0, 0}, color},
                               {{box.maxX(), box.maxY()}, {1, 0}, color}};
    r.drawQuad(texture, corners, blend);
}

// 2x1 pixels: opaque on the left, clear on the right.
std::shared_ptr<Texture> halfOpaque() {
    const uint8_t pixels[] = {255, 255, 255, 255, 0, 0, 0, 0};
    auto texture = Texture::fromPixels(2, 1, pixels);
    // Smoothing would fade alpha across the middle and blur the edge of a mask made from this
    // texture.
    texture->setSmooth(false);
    return texture;
}

}  // namespace

using Rendering = test::GlTest;

TEST_F(Rendering, NestedClipRectsCutToTheirOverlap) {
    const Image image = drawFrame([](Renderer& r) {
        r.pushClipRect({100, 100, 200, 100});
        r.pushClipRect({150, 50, 300, 100});  // overlap: x 150..300, y 100..150
        fill(r, {0, 0, 1024, 576});
        r.popClipRect();
        fill(r, {0, 300, 1024, 50});  // back to the outer clip: nothing of it shows at y 300..350
        r.popClipRect();
        fill(r, {0, 500, 10, 10});  // unclipped again
    });
    // The points separate the cases: (120, 125) lies in the outer clip alone, (200, 175) above the
    // overlap but still inside the outer clip, and (310, 125) past the outer clip's right edge at
    // 300, though the inner one runs on to 450.
    EXPECT_TRUE(test::colorNear(pixel(image, 200, 125), kWhite));
    EXPECT_TRUE(test::colorNear(pixel(image, 120, 125), kBlack));
    EXPECT_TRUE(test::colorNear(pixel(image, 200, 175), kBlack));
    EXPECT_TRUE(test::colorNear(pixel(image, 310, 125), kBlack));
    EXPECT_TRUE(test::colorNear(pixel(image, 200, 325), kBlack));
    EXPECT_TRUE(test::colorNear(pixel(image, 5, 505), kWhite));
}

TEST_F(Rendering, StencilMasksKeepInsideOrOutsideAndNest) {
    auto mask = halfOpaque();
    // Marks x 0..100 of the quad x 0..200 (its clear half marks nothing), y 0..100.
    auto drawMask = [&](Renderer& r, float x) { fill(r, {x, 0, 200, 100}, kWhite, mask.get()); };

    Image image = drawFrame([&](Renderer& r) {
        // The argument is an alpha threshold: the opaque half passes 0.5 and marks, the clear half
        // does not. Draws between begin and end shape the mask; what follows endStencilMask is cut
        // by it until popStencil.
        r.beginStencilMask(0.5F);
        drawMask(r, 0);
        r.endStencilMask(false);
        fill(r, {0, 0, 1024, 576});
        r.popStencil();
        fill(r, {0, 500, 10, 10});
    });
    EXPECT_TRUE(test::colorNear(pixel(image, 50, 50), kWhite));
    EXPECT_TRUE(test::colorNear(pixel(image, 150, 50), kBlack));
    EXPECT_TRUE(test::colorNear(pixel(image, 50, 150), kBlack));
    EXPECT_TRUE(test::colorNear(pixel(image, 5, 505), kWhite));

    image = drawFrame([&](Renderer& r) {
        r.beginStencilMask(0.5F);
        drawMask(r, 0);
        // True inverts the mask: the same marks now hide what they cover, and the rest of the
        // board shows.
        r.endStencilMask(true);
        fill(r, {0, 0, 1024, 576});
        r.popStencil();
    });
    EXPECT_TRUE(test::colorNear(pixel(image, 50, 50), kBlack));
    EXPECT_TRUE(test::colorNear(pixel(image, 150, 50), kWhite));
    EXPECT_TRUE(test::colorNear(pixel(image, 500, 300), kWhite));

    image = drawFrame([&](Renderer& r) {
        r.beginStencilMask(0.5F);
        drawMask(r, 0);
        r.endStencilMask(false);
        r.beginStencilMask(0.5F);
        drawMask(r, 50);  // marks x 50..150, of which x 50..100 lies in the outer mask
        r.endStencilMask(false);
        fill(r, {0, 0, 1024, 576});
        r.popStencil();
        fill(r, {0, 0, 1024, 20});  // the outer mask alone again
        r.popStencil();
    });
    // The full-board fill survives at x 50..100 alone, so 25 (outer mask only) and 125 (inner
    // only) stay black. In the strip y 0..20, drawn after the inner pop, 25 turns white while 125
    // remains cut by the outer mask.
    EXPECT_TRUE(test::colorNear(pixel(image, 75, 50), kWhite));
    EXPECT_TRUE(test::colorNear(pixel(image, 25, 50), kBlack));
    EXPECT_TRUE(test::colorNear(pixel(image, 125, 50), kBlack));
    EXPECT_TRUE(test::colorNear(pixel(image, 25, 10), kWhite));
    EXPECT_TRUE(test::colorNear(pixel(image, 125, 10), kBlack));
}

TEST_F(Rendering, BatchesSevenTexturesAndBothBlendsInOneDrawCall) {
    // With a call priced this high, putting several textures in one batch pays off; the expected
    // count of 1 depends on it.
    renderer.setDrawCallCost(kGpuDrawCall);
    std::vector<std::shared_ptr<SpriteFrame>> frames;
    for (int i = 0; i < 9; ++i) {
        const uint8_t pixel[] = {static_cast<uint8_t>(i * 20), 100, 200, 255};
        frames.push_back(SpriteFrame::whole(Texture::fromPixels(1, 1, pixel)));
    }
    for (int i = 0; i < 300; ++i) {
        auto& sprite = engine.stage().add<Sprite>(frames[static_cast<size_t>(i % 7)]);
        const int column = i % 30, row = i / 30;
        sprite.setPosition(static_cast<float>(column * 30), static_cast<float>(row * 50));
        sprite.setScale(20);
        sprite.setRotation(static_cast<float>(i));
        // Since 5 and 7 share no factor, each of the seven textures is drawn with both blends
        // somewhere in the 300 sprites.
        if (i % 5 == 4) sprite.setBlendMode(BlendMode::additive);
    }
    drawFrame();
    EXPECT_EQ(renderer.stats().drawCalls, 1);
    EXPECT_EQ(renderer.stats().quads, 300);

    // An eighth texture still fits; a ninth starts a second batch.
    engine.stage().add<Sprite>(frames[7]);
    // The earlier 300 sprites are still on the stage, so this frame needs textures 0 to 7
    // together, and the next one adds index 8.
    drawFrame();
    EXPECT_EQ(renderer.stats().drawCalls, 1);
    engine.stage().add<Sprite>(frames[8]);
    drawFrame();
    EXPECT_EQ(renderer.stats().drawCalls, 2);
}

TEST_F(Rendering, GivesALargeAreaADrawCallOfItsOwn) {
    renderer.setDrawCallCost(kGpuDrawCall);
    // A full-screen background would pay a read from every texture of the batch on each of its pixels.
    const uint8_t blue[] = {0, 0, 200, 255};
    // Stretched to 1024 x 576 the single texel covers 589,824 pixels, so one more read on each
    // outweighs the 200,000 a call is worth. The three sprites cover 100 pixels apiece and share
    // the second call.
    auto& background = engine.stage().add<Sprite>(SpriteFrame::whole(Texture::fromPixels(1, 1, blue)));
    background.setSize(1024, 576);
    for (int i = 0; i < 3; ++i) {
        const uint8_t pixel[] = {200, static_cast<uint8_t>(i * 100), 0, 255};
        auto& sprite = engine.stage().add<Sprite>(SpriteFrame::whole(Texture::fromPixels(1, 1, pixel)));
        sprite.setScale(10);
        sprite.setPosition(static_cast<float>(i) * 20, 0);
    }
    const Image image = drawFrame();
    EXPECT_EQ(renderer.stats().drawCalls, 2);
    EXPECT_TRUE(test::colorNear(pixel(image, 500, 300), {0, 0, 200, 255}));
    // The third sprite spans x 40..50, and its green is 2 * 100.
    EXPECT_TRUE(test::colorNear(pixel(image, 45, 5), {200, 200, 0, 255}));
}

TEST_F(Rendering, LargeAreasThatLetThroughStillBlend) {
    // Two white pixels: opaque until the right one is cleared.
    const uint8_t white[] = {255, 255, 255, 255, 255, 255, 255, 255};
    auto cover = Texture::fromPixels(2, 1, white);
    cover->setSmooth(false);
    // The opaque flag matters because an opaque cover may be drawn without blending; a stale flag
    // or an ignored tint would hide the red beneath.
    EXPECT_TRUE(cover->opaque());
    // Draws the cover, tinted, over a red ground. At half alpha the premultiplied tint is 128 in
    // each channel, and the ground keeps 127/255 of its 200, about 99, which gives the expected
    // red of 227.
    auto frame = [&](Color4 tint) {
        return drawFrame([&](Renderer& r) {
            fill(r, {0, 0, 1024, 576}, {200, 0, 0, 255});
            fill(r, {0, 0, 1024, 576}, tint, cover.get());
        });
    };
    // Faded to half, the cover lets half of the red through.
    EXPECT_TRUE(test::colorNear(pixel(frame(vertexColor(colors::white, 128, BlendMode::normal)), 700, 300),
                                {227, 128, 128, 255}));
    const uint8_t clear[] = {0, 0, 0, 0};
    // Replaces the right texel alone. The flag has to follow the update, so that x 700, in the
    // right half, shows the ground while x 300 stays white.
    cover->update(1, 0, 1, 1, clear);
    EXPECT_FALSE(cover->opaque());
    const Image image = frame(kWhite);
    EXPECT_TRUE(test::colorNear(pixel(image, 300, 300), kWhite));
    EXPECT_TRUE(test::colorNear(pixel(image, 700, 300), {200, 0, 0, 255}));
}

TEST_F(Rendering, TheFillIsCountedByBlendAndTextureReads) {
    const uint8_t white[] = {255, 255, 255, 255};
    auto cover = Texture::fromPixels(1, 1, white);
    auto glass = halfOpaque();
    drawFrame([&](Renderer& r) { fill(r, {0, 0, 100, 100}, kWhite, cover.get()); });
    // 100 x 100 opaque pixels with one texture: one read each and none blended.
    EXPECT_DOUBLE_EQ(renderer.stats().pixels, 10000);
    EXPECT_DOUBLE_EQ(renderer.stats().blendedPixels, 0);
    EXPECT_DOUBLE_EQ(renderer.stats().textureReads, 10000);

    // Plain colour reads no texture, but sharing a draw call with a texture it pays that one's read.
    renderer.setDrawCallCost(kGpuDrawCall);
    drawFrame([&](Renderer& r) { fill(r, {0, 0, 10, 10}); });
    EXPECT_DOUBLE_EQ(renderer.stats().textureReads, 0);
    drawFrame([&](Renderer& r) {
        fill(r, {0, 0, 50, 20}, kWhite, glass.get());
        fill(r, {0, 0, 10, 10});
    });
    // The glass gives 50 * 20 = 1000 pixels and the plain square 100. The square is opaque, yet it
    // counts as blended and as reading, because it goes out in the glass's call.
    EXPECT_DOUBLE_EQ(renderer.stats().pixels, 1100);
    EXPECT_DOUBLE_EQ(renderer.stats().blendedPixels, 1100);
    EXPECT_DOUBLE_EQ(renderer.stats().textureReads, 1100);
}

TEST_F(Rendering, DrawsWhatOverlapsNothingSinceWithTheEarlierDrawsOfItsTexture) {
    // At no cost per call, sharing one between two textures gains nothing, so any merging seen
    // below comes from draws that use the same texture.
    renderer.setDrawCallCost(0);
    const uint8_t red[] = {200, 0, 0, 255};
    const uint8_t green[] = {0, 200, 0, 255};
    auto a = Texture::fromPixels(1, 1, red);
    auto b = Texture::fromPixels(1, 1, green);
    // Four seats of a panel and a label each, side by side: a call for the panels and one for the labels.
    Image image = drawFrame([&](Renderer& r) {
        for (int seat = 0; seat < 4; ++seat) {
            // Panels are 150 wide at steps of 200, so a later panel never touches an earlier label
            // and can join the first panel's run.
            const auto x = static_cast<float>(seat) * 200;
            fill(r, {x, 0, 150, 100}, kWhite, a.get());
            fill(r, {x + 20, 20, 50, 50}, kWhite, b.get());
        }
    });
    EXPECT_EQ(renderer.stats().drawCalls, 2);
    EXPECT_TRUE(test::colorNear(pixel(image, 640, 50), {0, 200, 0, 255}));
    EXPECT_TRUE(test::colorNear(pixel(image, 700, 50), {200, 0, 0, 255}));

    // A panel over the label before it stays above it: the first panel's run cannot take it.
    image = drawFrame([&](Renderer& r) {
        fill(r, {0, 0, 100, 100}, kWhite, a.get());
        fill(r, {50, 0, 100, 100}, kWhite, b.get());
        // This panel covers x 100..200 and the label x 50..150. Drawn with the first panel it
        // would end up under the label, and (125, 50) would read green.
        fill(r, {100, 0, 100, 100}, kWhite, a.get());
    });
    EXPECT_EQ(renderer.stats().drawCalls, 3);
    EXPECT_TRUE(test::colorNear(pixel(image, 75, 50), {0, 200, 0, 255}));
    EXPECT_TRUE(test::colorNear(pixel(image, 125, 50), {200, 0, 0, 255}));
}

TEST_F(Rendering, DrawsNothingWhollyOffTheBoardAndAllOfWhatReachesIt) {
    // The three x values are negative, which puts the triangle past the left edge even though its
    // y runs from 90 to 700, beyond the top at 576.
    const Vertex off[3] = {{{-30, 100}, {0, 0}, kWhite}, {{-1, 90}, {0, 0}, kWhite}, {{-5, 700}, {0, 0}, kWhite}};
    const uint16_t triangle[3] = {0, 1, 2};
    drawFrame([&](Renderer& r) {
        for (const Rect box :
             {Rect{-50, 10, 40, 40}, Rect{1030, 10, 40, 40}, Rect{10, -60, 40, 50}, Rect{10, 580, 40, 40}})
            fill(r, box);
        r.drawTriangles(nullptr, off, triangle);
    });
    EXPECT_EQ(renderer.stats().drawCalls, 0);
    EXPECT_DOUBLE_EQ(renderer.stats().pixels, 0);

    // Beyond two edges but past neither alone: its corner shows.
    const Image image = drawFrame([&](Renderer& r) {
        // A diamond of radius 40 around (20, 20), in the order left, bottom, top, right. Two
        // corners lie off the board, one past the left edge and one past the bottom, so a test
        // that drops a shape for a single outside corner would lose it.
        const Vertex diamond[4] = {{{-20, 20}, {0, 0}, kWhite},
                                   {{20, -20}, {0, 0}, kWhite},
                                   {{20, 60}, {0, 0}, kWhite},
                                   {{60, 20}, {0, 0}, kWhite}};
        r.drawQuad(nullptr, diamond, BlendMode::normal);
    });
    EXPECT_EQ(renderer.stats().drawCalls, 1);
    EXPECT_EQ(pixel(image, 20, 10), kWhite);
    EXPECT_EQ(pixel(image, 100, 100), kBlack);
}

TEST_F(Rendering, ShaderStatesDrawWithTheirUniformsAndBreakTheBatch) {
    auto source = std::make_shared<ShaderSource>(ShaderSource{"flat",
                                                              R"(
precision mediump float;
uniform vec4 u_fill;
varying vec4 v_color;
void main() { gl_FragColor = u_fill * v_color.a; }
)",
                                                              {}});
    auto state = std::make_shared<ShaderState>(source);
    // The shader takes just the alpha from the layer's vertex colour, so the middle layer turns
    // green although it was made red like its neighbours.
    state->set("u_fill", glm::vec4(0, 1, 0, 1));
    auto& left = engine.stage().add<ColorLayer>(Color4{255, 0, 0, 255}, Size{100, 100});
    auto& middle = engine.stage().add<ColorLayer>(Color4{255, 0, 0, 255}, Size{100, 100});
    middle.setPosition(100, 0);
    middle.setShader(state);
    auto& right = engine.stage().add<ColorLayer>(Color4{255, 0, 0, 255}, Size{100, 100});
    right.setPosition(200, 0);
    Image image = drawFrame();
    EXPECT_TRUE(test::colorNear(pixel(image, 50, 50), {255, 0, 0, 255}));
    EXPECT_TRUE(test::colorNear(pixel(image, 150, 50), {0, 255, 0, 255}));
    EXPECT_TRUE(test::colorNear(pixel(image, 250, 50), {255, 0, 0, 255}));
    // Left and right both use the default program, but the shader drawn between them splits the
    // frame into three calls.
    EXPECT_EQ(renderer.stats().drawCalls, 3);

    // A program that does not build draws as the default, with one error line (once).
    right.setShader(std::make_shared<ShaderState>(
        std::make_shared<ShaderSource>(ShaderSource{"broken", "void main() { gl_FragColor = nothing; }", {}})));
    // Starts listening after the broken state exists, so the one line expected below has to come
    // from drawing: the program is built when first needed, not when its source is handed over.
    test::ExpectLoggedErrors errors;
    image = drawFrame();
    // A second frame shows that the failure is remembered; building again would log a second line.
    drawFrame();
    EXPECT_TRUE(test::colorNear(pixel(image, 250, 50), {255, 0, 0, 255}));
    ASSERT_EQ(errors.lines().size(), 1U);
    EXPECT_TRUE(errors.contains("broken"));
    (void)left;
}

TEST_F(Rendering, ColorLayerShadesAVerticalGradient) {
    auto& layer = engine.stage().add<ColorLayer>(Color4{255, 255, 255, 255}, Size{100, 200});
    // The first colour is the bottom one, the second the top. Sampled at pixel centres, y 198
    // gives 198.5 / 200 * 255, about 253.
    layer.setGradient({0, 0, 0, 255}, {0, 0, 255, 255});
    const Image image = drawFrame();
    EXPECT_TRUE(test::colorNear(pixel(image, 50, 1), {0, 0, 0, 255}, 3));
    EXPECT_TRUE(test::colorNear(pixel(image, 50, 100), {0, 0, 128, 255}, 3));
    EXPECT_TRUE(test::colorNear(pixel(image, 50, 198), {0, 0, 253, 255}, 3));
}

TEST_F(Rendering, ScreenshotsSurviveAPngRoundTrip) {
    engine.stage().add<ColorLayer>(Color4{10, 200, 30, 255}, Size{1024, 100});
    const Image shot = drawFrame();
    const std::string path = (test::scratchDir() / "shot.png").string();
    ASSERT_TRUE(savePng(shot, path));
    std::string error;
    const auto loaded = loadImage(path, error);
    ASSERT_TRUE(loaded) << error;
    EXPECT_EQ(loaded->width, 1024);
    EXPECT_EQ(loaded->height, 576);
    // The bytes can match exactly because the shot is opaque: loading multiplies colour by alpha,
    // which changes nothing at 255.
    EXPECT_EQ(loaded->rgba, shot.rgba);
    EXPECT_TRUE(test::colorNear(pixel(*loaded, 500, 50), {10, 200, 30, 255}));
}

// A square window: the design rectangle spans its width, with bars above and below.
class Letterboxing : public test::GlTest {
protected:
    // At 512 x 512 the width limits the scale to 512 / 1024 = 0.5, so the design is 288 pixels
    // high and leaves (512 - 288) / 2 = 112 for each bar.
    Letterboxing() : GlTest(512, 512) {}
};

TEST_F(Letterboxing, FitsTheDesignCentredWithBlackBars) {
    const Image image = drawFrame([](Renderer& r) {
        fill(r, {0, 0, 1024, 576});
        // Clip rects are in design units: this one becomes x 0..256, y 112..256 in the window.
        // Without the bar's offset it would start at y 0 and miss part of the quarter.
        r.pushClipRect({0, 0, 512, 288});  // the lower-left quarter of the design
        fill(r, {0, 0, 1024, 576}, {255, 0, 0, 255});
        r.popClipRect();
    });
    EXPECT_FLOAT_EQ(renderer.pixelsPerUnit(), 0.5F);
    // The viewport is in window pixels, with y from the bottom.
    EXPECT_EQ(renderer.viewport(), (Rect{0, 112, 512, 288}));
    EXPECT_TRUE(test::colorNear(pixel(image, 256, 50), kBlack));   // lower bar
    EXPECT_TRUE(test::colorNear(pixel(image, 256, 450), kBlack));  // upper bar
    EXPECT_TRUE(test::colorNear(pixel(image, 384, 300), kWhite));
    EXPECT_TRUE(test::colorNear(pixel(image, 128, 150), {255, 0, 0, 255}));
    EXPECT_TRUE(test::colorNear(pixel(image, 384, 150), kWhite));

    // Window pixels count from the top-left; the design's top-left corner sits on the upper bar's edge.
    const Vec2 topLeft = renderer.windowToDesign({0, 112}, {512, 512});
    EXPECT_NEAR(topLeft.x, 0, 1e-3);
    EXPECT_NEAR(topLeft.y, 576, 1e-3);
    const Vec2 centre = renderer.windowToDesign({256, 256}, {512, 512});
    EXPECT_NEAR(centre.x, 512, 1e-3);
    EXPECT_NEAR(centre.y, 288, 1e-3);
    // A wide window puts the bars left and right.
    const Vec2 wide = renderer.windowToDesign({100, 0}, {1224, 576});
    EXPECT_NEAR(wide.x, 0, 1e-3);
    EXPECT_NEAR(wide.y, 576, 1e-3);
}

}  // namespace ondavel
