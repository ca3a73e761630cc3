/*
 * Checks the two ways to clip children, by a rectangle and by the drawn shape of a stencil node,
 * by reading pixels of drawn frames. The scenes lay an oversized red floor under a clip, so a red
 * pixel means the clip lets it through and a black one means it was cut. Clips are also nested,
 * where a pixel has to pass both. The last test draws nothing and follows the life of a stencil,
 * which is not a child yet enters and leaves the stage with its node.
 */
#include <gtest/gtest.h>

#include "engine/render/sprite_frame.h"
#include "engine/render/texture.h"
#include "engine/scene/clipping_node.h"
#include "engine/scene/clipping_rect.h"
#include "engine/scene/draw_node.h"
#include "engine/scene/sprite.h"
#include "support/gl_fixture.h"

namespace ondavel {
namespace {

constexpr Color4 kBlack{0, 0, 0, 255};
constexpr Color4 kRed{255, 0, 0, 255};

// A red rectangle far bigger than any clip in these tests.
DrawNode& addFloor(Node& parent) {
    auto& floor = parent.add<DrawNode>();
    floor.drawSolidRect({-2000, -2000, 4000, 4000}, kRed);
    return floor;
}

// Fully opaque white. The colour never reaches the picture, as the shape serves as a stencil.
std::unique_ptr<DrawNode> disc(Vec2 center, float radius) {
    auto shape = make<DrawNode>();
    shape->drawSolidCircle(center, radius, {255, 255, 255, 255});
    return shape;
}

struct Probe {
    int x;
    int y;
    bool shown;
};

}  // namespace

class Clipping : public test::GlTest {
protected:
    // A failure names the probe's position, since many probes share this one line.
    void expectShown(const Image& image, std::initializer_list<Probe> probes) {
        for (const Probe& p : probes)
            EXPECT_TRUE(test::colorNear(pixel(image, p.x, p.y), p.shown ? kRed : kBlack))
                << "at (" << p.x << ", " << p.y << ")";
    }
};

// The probes sit two or three pixels to either side of the clip's edges, so a small error in its
// place or size shows.
TEST_F(Clipping, RectCutsToItsWorldBoxThroughAScaledParentAndNests) {
    auto& parent = engine.stage().add<Node>();
    parent.setPosition(100, 100);
    parent.setScale(2);
    // The parent's scale doubles the size: 100 + 2 * 100 = 300 across and 100 + 2 * 50 = 200 up.
    auto& outer = parent.add<ClippingRect>(Size{100, 50});  // world (100, 100) to (300, 200)
    addFloor(outer);
    EXPECT_TRUE(outer.clipsChildren());
    EXPECT_FALSE(parent.clipsChildren());

    Image image = drawFrame();
    expectShown(image, {{102, 102, true}, {297, 197, true}, {97, 150, false}, {303, 150, false}, {200, 203, false}});

    // An inner clip that reaches past the outer one keeps to their overlap; what follows it is cut by the outer
    // one alone again.
    outer.removeAllChildren();
    auto& inner = outer.add<ClippingRect>(Size{100, 100});
    inner.setPosition(75, 25);  // world (250, 150) to (450, 350)
    addFloor(inner);
    // Added after the inner clip and so drawn after it. In the world it spans x 90 to 150, across
    // the outer clip's left edge at 110: (120, 110) is red and (105, 110) is cut. Were the inner
    // clip still in force, both would be black.
    auto& after = outer.add<DrawNode>();
    after.drawSolidRect({-10, 0, 30, 10}, kRed);
    parent.setPosition(110, 100);  // the outer clip now spans (110, 100) to (310, 200), the inner one (260, 150) on
    image = drawFrame();
    // The overlap of the clips is (260, 150) to (310, 200). The probes at (315, 195) and (265,
    // 205) lie in the inner clip but outside the outer one. (200, 150) is inside the outer clip,
    // where nothing is drawn.
    expectShown(image, {{265, 165, true},
                        {305, 195, true},
                        {315, 195, false},
                        {265, 205, false},
                        {120, 110, true},
                        {105, 110, false},
                        {200, 150, false}});
}

TEST_F(Clipping, StencilShowsItsShapeOrItsOutsideWhenInverted) {
    // The stencil moves with its node, so the disc is centred on (150, 150) in the world. (180,
    // 150) is 30 from the centre and inside the radius of 40, while (105, 105) is about 64 away.
    auto& clip = engine.stage().add<ClippingNode>(disc({50, 50}, 40));
    clip.setPosition(100, 100);
    addFloor(clip);
    EXPECT_EQ(clip.childCount(), 1U);  // the stencil is not a child

    Image image = drawFrame();
    expectShown(image, {{150, 150, true}, {180, 150, true}, {105, 105, false}, {300, 300, false}});

    clip.setInverted(true);
    image = drawFrame();
    expectShown(image, {{150, 150, false}, {180, 150, false}, {105, 105, true}, {300, 300, true}});
}

TEST_F(Clipping, StencilPixelsAtOrBelowTheAlphaThresholdDoNotMark) {
    // Left pixel half transparent, right one opaque (premultiplied).
    const uint8_t pixels[] = {128, 128, 128, 128, 255, 255, 255, 255};
    auto texture = Texture::fromPixels(2, 1, pixels);
    // Keeps the two texels from blending into each other when stretched, so each half has one
    // alpha throughout.
    texture->setSmooth(false);
    auto stencil = make<Sprite>(SpriteFrame::whole(texture));
    stencil->setScale(50);  // 100 x 50 from (0, 0)
    auto& clip = engine.stage().add<ClippingNode>(std::move(stencil));
    addFloor(clip);

    struct Case {
        float threshold;
        bool inverted;
        bool leftShown;
        bool rightShown;
    };
    const Case cases[] = {
        {0.0F, false, true, true}, {0.45F, false, true, true},  {0.6F, false, false, true},
        {0.6F, true, true, false}, {1.0F, false, false, false},  // even opaque pixels are at most 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "threshold " << c.threshold << (c.inverted ? ", inverted" : ""));
        clip.setAlphaThreshold(c.threshold);
        clip.setInverted(c.inverted);
        Image image = drawFrame();
        // The stencil is 100 wide, so x = 150 lies beside it and is never marked. That probe shows
        // the floor just when the clip is inverted.
        expectShown(image, {{25, 25, c.leftShown}, {75, 25, c.rightShown}, {150, 25, c.inverted}});
    }
}

TEST_F(Clipping, StencilsNest) {
    // The stencils are the left half and the bottom half of a 200x200 square, so the inner clip
    // leaves the bottom left quarter.
    auto left = make<DrawNode>();
    left->drawSolidRect({0, 0, 100, 200}, {255, 255, 255, 255});
    auto bottom = make<DrawNode>();
    bottom->drawSolidRect({0, 0, 200, 100}, {255, 255, 255, 255});
    auto& outer = engine.stage().add<ClippingNode>(std::move(left));
    auto& inner = outer.add<ClippingNode>(std::move(bottom));
    addFloor(inner);
    addFloor(outer).setZOrder(-1);  // drawn before the inner clip, within the outer one
    Image image = drawFrame();
    expectShown(image, {{50, 50, true}, {50, 150, true}, {150, 50, false}, {150, 150, false}});

    // The floor with z order -1 sorts first among the children, so the front one is the floor and
    // not the inner clip.
    outer.removeChild(*outer.children().front());  // only the inner clip's floor is left
    image = drawFrame();
    expectShown(image, {{50, 50, true}, {50, 150, false}, {150, 50, false}, {150, 150, false}});

    inner.setInverted(true);  // inside the left half, above the bottom one
    image = drawFrame();
    // Inverting the inner clip does not reach past the outer one: (150, 150) is outside both
    // stencils and stays black.
    expectShown(image, {{50, 50, false}, {50, 150, true}, {150, 150, false}});
}

TEST(ClippingNode, StencilRunsWithTheNodeAndAReplacedOneLivesOutTheFrame) {
    Engine engine;
    auto& clip = engine.stage().add<ClippingNode>(make<Node>());
    // A weak reference: it turns false when the node is destroyed, which is how the end of this
    // test tells that the old stencil is gone.
    Ref<Node> first = clip.stencil();
    EXPECT_TRUE(first->isRunning());
    auto pooled = clip.detach();
    EXPECT_FALSE(first->isRunning());
    // Moving the owning pointer does not move the node, so clip is still valid after the round
    // trip.
    engine.stage().add(std::move(pooled));
    EXPECT_TRUE(first->isRunning());

    auto copy = clip.cloneAs<ClippingNode>();
    ASSERT_NE(copy->stencil(), nullptr);
    EXPECT_NE(copy->stencil(), first.get());

    // The old stencil stops running at once but is freed when the frame ends, so code still using
    // it within the frame is not left with a dead node.
    Node& second = clip.setStencil(make<Node>());
    EXPECT_TRUE(second.isRunning());
    EXPECT_TRUE(first);
    EXPECT_FALSE(first->isRunning());
    engine.step(0);
    EXPECT_FALSE(first);
}

}  // namespace ondavel
