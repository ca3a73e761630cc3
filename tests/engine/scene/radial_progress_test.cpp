#include "engine/scene/radial_progress.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/render/sprite_frame.h"
#include "engine/render/texture.h"
#include "support/gl_fixture.h"

namespace ondavel {
namespace {

constexpr Color4 kBlack{0, 0, 0, 255};
constexpr Color4 kRed{255, 0, 0, 255};
constexpr Color4 kGreen{0, 255, 0, 255};
constexpr Color4 kBlue{0, 0, 255, 255};
constexpr Color4 kWhite{255, 255, 255, 255};

// 2x2 pixels, rows from the top: red green / blue white.
std::shared_ptr<Texture> quadrants() {
    const uint8_t pixels[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    auto texture = Texture::fromPixels(2, 2, pixels);
    texture->setSmooth(false);
    return texture;
}

}  // namespace

class RadialProgressDrawing : public test::GlTest {
protected:
    // The picture stretched to 100 x 100 at (100, 100): its quarters are its four colours.
    RadialProgress& progress = [this]() -> RadialProgress& {
        auto& node = engine.stage().add<RadialProgress>(SpriteFrame::whole(quadrants()));
        node.setSize(100, 100);
        node.setPosition(100, 100);
        return node;
    }();
};

TEST_F(RadialProgressDrawing, RevealsClockwiseFromTwelveOClock) {
    // Probes in the upper-right, lower-right, lower-left and upper-left quarters.
    const int probes[4][2] = {{175, 175}, {175, 125}, {125, 125}, {125, 175}};
    const Color4 colours[4] = {kGreen, kWhite, kBlue, kRed};
    struct Case {
        float percentage;
        int quartersShown;
    };
    for (const Case c : {Case{0, 0}, Case{25, 1}, Case{50, 2}, Case{75, 3}, Case{100, 4}}) {
        SCOPED_TRACE(testing::Message() << c.percentage << "%");
        progress.setPercentage(c.percentage);
        const Image image = drawFrame();
        for (int q = 0; q < 4; ++q)
            EXPECT_TRUE(
                test::colorNear(pixel(image, probes[q][0], probes[q][1]), q < c.quartersShown ? colours[q] : kBlack))
                << "quarter " << q;
    }

    // An eighth reaches the upper-right corner: near 12 o'clock is shown, near 3 o'clock not yet.
    progress.setPercentage(12.5F);
    const Image image = drawFrame();
    EXPECT_TRUE(test::colorNear(pixel(image, 160, 190), kGreen));
    EXPECT_TRUE(test::colorNear(pixel(image, 190, 160), kBlack));
    EXPECT_TRUE(test::colorNear(pixel(image, 140, 190), kBlack));
}

TEST_F(RadialProgressDrawing, BarsFillFromTheLeftOrTheBottom) {
    progress.setPercentage(30);
    progress.setKind(RadialProgress::Kind::horizontalBar);
    Image image = drawFrame();
    EXPECT_TRUE(test::colorNear(pixel(image, 125, 175), kRed));
    EXPECT_TRUE(test::colorNear(pixel(image, 125, 125), kBlue));
    EXPECT_TRUE(test::colorNear(pixel(image, 135, 125), kBlack));

    progress.setKind(RadialProgress::Kind::verticalBar);
    image = drawFrame();
    EXPECT_TRUE(test::colorNear(pixel(image, 175, 125), kWhite));
    EXPECT_TRUE(test::colorNear(pixel(image, 175, 135), kBlack));
}

TEST_F(RadialProgressDrawing, ATrimmedFrameIsRevealedWhereItWasCutFrom) {
    // The right half of a 2 x 2 picture, packed a quarter turn clockwise as the texture's top row: the picture's
    // bottom is the red pixel, its top the green one.
    auto frame = std::make_shared<SpriteFrame>();
    frame->texture = quadrants();
    frame->rect = {0, 0, 2, 1};
    frame->rotated = true;
    frame->originalSize = {2, 2};
    frame->offset = {0.5F, 0};
    progress.setFrame(frame);
    progress.setSize(100, 100);
    progress.setPercentage(75);
    const Image image = drawFrame();
    EXPECT_TRUE(test::colorNear(pixel(image, 175, 175), kGreen));
    EXPECT_TRUE(test::colorNear(pixel(image, 175, 125), kRed));
    EXPECT_TRUE(test::colorNear(pixel(image, 125, 125), kBlack));  // revealed, but outside the picture
}

TEST(RadialProgress, HoldsThePercentageToItsRange) {
    RadialProgress progress;
    for (const auto& [given, kept] : {std::pair{150.0F, 100.0F}, {-5.0F, 0.0F}, {NAN, 0.0F}, {42.0F, 42.0F}}) {
        progress.setPercentage(given);
        EXPECT_EQ(progress.percentage(), kept) << given;
    }
}

}  // namespace ondavel
