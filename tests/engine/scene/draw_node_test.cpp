/*
 * Draws vector shapes and reads back pixels inside, on and beside them. A table of probes covers
 * the shapes in one picture, and the renderer's draw call count shows whether they were batched
 * together. Further tests cover how a shape's colour combines with its node's tint and opacity,
 * and what happens when the shapes are too many for one batch.
 */
#include "engine/scene/draw_node.h"

#include <gtest/gtest.h>

#include "support/gl_fixture.h"

namespace ondavel {
namespace {

constexpr Color4 kBlack{0, 0, 0, 255};
constexpr Color4 kRed{255, 0, 0, 255};
constexpr Color4 kGreen{0, 255, 0, 255};

struct Probe {
    const char* what;
    int x;
    int y;
    Color4 expected;
};

}  // namespace

using DrawNodeDrawing = test::GlTest;

TEST_F(DrawNodeDrawing, ShapesLandWhereTheyShouldInOneBatch) {
    auto& shapes = engine.stage().add<DrawNode>();
    shapes.setPosition(10, 20);  // every shape below is drawn 10 right and 20 up
    shapes.drawSolidRect({0, 0, 40, 30}, kRed);
    shapes.drawRect({60, 0, 40, 40}, 4, kGreen);
    shapes.drawLine({120, 10}, {200, 10}, 6, kRed);
    shapes.drawSolidCircle({250, 30}, 20, kGreen);
    shapes.drawCircle({320, 30}, 20, 4, kRed);
    // A concave L, which a filler meant for convex shapes would get wrong. The probe at (460, 70)
    // falls in its notch and must stay black.
    const Vec2 ell[] = {{400, 0}, {460, 0}, {460, 20}, {420, 20}, {420, 60}, {400, 60}};
    shapes.drawPolygon(ell, kGreen, 2, kRed);
    // At t = 1/2 the curve is at ((500 + 2 * 540 + 580) / 4, 2 * 80 / 4) = (540, 40), which the
    // node's position moves to (550, 60).
    shapes.drawQuadBezier({500, 0}, {540, 80}, {580, 0}, 4, kGreen);
    // At t = 1/2 the curve is at ((600 + 3 * 600 + 3 * 680 + 680) / 8, (3 * 60 + 3 * 60) / 8) =
    // (640, 45), or (650, 65) on the screen.
    shapes.drawCubicBezier({600, 0}, {600, 60}, {680, 60}, {680, 0}, 4, kRed);
    shapes.drawDot({720, 30}, 5, kGreen);
    const Probe probes[] = {
        {"solid rect inside", 30, 35, kRed},
        {"solid rect outside", 55, 35, kBlack},
        {"outline edge", 70, 40, kGreen},
        {"outline hollow", 90, 40, kBlack},
        {"outline corner", 70, 20, kGreen},
        {"line", 170, 30, kRed},
        {"beside the line", 170, 36, kBlack},
        {"disc centre", 260, 50, kGreen},
        {"disc's box corner", 243, 33, kBlack},
        {"ring", 350, 50, kRed},
        {"ring centre", 330, 50, kBlack},
        {"polygon foot", 460, 30, kGreen},
        {"polygon notch", 460, 70, kBlack},
        {"polygon border", 410, 79, kRed},
        {"quadratic top (t = 1/2)", 550, 60, kGreen},
        {"under the quadratic", 550, 40, kBlack},
        {"cubic top (t = 1/2)", 650, 65, kRed},
        {"dot", 730, 50, kGreen},
        {"beside the dot", 738, 50, kBlack},
    };
    Image image = drawFrame();
    for (const Probe& p : probes) EXPECT_TRUE(test::colorNear(pixel(image, p.x, p.y), p.expected)) << p.what;
    EXPECT_EQ(renderer.stats().drawCalls, 1);

    shapes.clear();
    EXPECT_TRUE(shapes.empty());
    image = drawFrame();
    EXPECT_TRUE(test::colorNear(pixel(image, 30, 35), kBlack));
}

TEST_F(DrawNodeDrawing, ColoursCarryTheirAlphaAndTheNodesTintAndOpacity) {
    auto& shapes = engine.stage().add<DrawNode>();
    shapes.drawSolidRect({0, 0, 50, 50}, {255, 255, 255, 128});
    shapes.drawSolidRect({100, 0, 50, 50}, kRed);
    Image image = drawFrame();
    // Half transparent white over the black background gives about 128 in each colour channel.
    EXPECT_TRUE(test::colorNear(pixel(image, 25, 25), {128, 128, 128, 255}));

    shapes.setColor({0, 255, 0});
    shapes.setOpacity(128);
    image = drawFrame();
    // The alphas multiply, 128 * 128 / 255 or about 64, and the tint leaves only green of the
    // white.
    EXPECT_TRUE(test::colorNear(pixel(image, 25, 25), {0, 64, 0, 255}));
    EXPECT_TRUE(test::colorNear(pixel(image, 125, 25), kBlack));  // red tinted green
}

TEST_F(DrawNodeDrawing, ManyShapesOverflowIntoFurtherBatches) {
    // The discs come to 96000 vertices. They stand in 100 columns, with centres from x = 5 to x =
    // 995, and 20 discs lie on each spot.
    auto& shapes = engine.stage().add<DrawNode>();
    // Each disc takes 48 vertices: 2000 of them pass what one batch can index.
    for (int i = 0; i < 2000; ++i) shapes.drawSolidCircle({5.0F + static_cast<float>(i % 100) * 10, 5}, 4, kRed);
    // Added last, so it lands in the last batch and goes missing if what follows the overflow is
    // dropped.
    shapes.drawSolidRect({500, 300, 20, 20}, kGreen);
    Image image = drawFrame();
    EXPECT_TRUE(test::colorNear(pixel(image, 510, 310), kGreen));
    EXPECT_TRUE(test::colorNear(pixel(image, 995, 5), kRed));
    // A lower bound, as the test does not depend on where exactly a batch is split.
    EXPECT_GE(renderer.stats().drawCalls, 2);
}

}  // namespace ondavel
