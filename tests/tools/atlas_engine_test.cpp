// The builder's atlases as the engine reads them.
#include <cstdlib>

#include <gtest/gtest.h>

#include "assetc/art_builder.h"
#include "assetc/texture_file.h"
#include "engine/render/image_file.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/sprite.h"
#include "support/gl_fixture.h"
#include "support/paths.h"
#include "tools/fixtures.h"

namespace ondavel::assetc {
namespace {

namespace fs = std::filesystem;

// A half-transparent 8x8 square at (12, 2) of a 20x10 picture, in an atlas of each format.
constexpr const char* kDot = R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">
  <rect x="12" y="2" width="8" height="8" fill="#ff0000" fill-opacity=".5"/></svg>)";
constexpr const char* kManifest = R"(<art>
  <atlas name="ui/test/test" frames="test/"><image name="dot" svg="dot.svg"/></atlas>
  <atlas name="anim/packed" format="pvr.ccz"><image name="dot" svg="dot.svg"/></atlas>
</art>)";

class AtlasEngineTest : public ondavel::test::GlTest {
protected:
    void SetUp() override {
        fs::path src = ondavel::test::scratchDir();
        test::writeFixture(src, "dot.svg", kDot);
        res = ondavel::test::scratchDir();
        buildArt(ArtManifest::load(test::writeFixture(src, "manifest.xml", kManifest)), res);
    }
    fs::path res;
};

}  // namespace

TEST_F(AtlasEngineTest, TheEngineReadsFramesInDesignUnits) {
    for (const char* atlas : {"ui/test/test.plist", "anim/packed.plist"}) {
        ASSERT_TRUE(engine.frames().addAtlas((res / atlas).string())) << atlas;
        const char* name = std::string_view(atlas).starts_with("ui") ? "test/dot.png" : "dot.png";
        auto frame = engine.frames().find(name);
        ASSERT_TRUE(frame) << name;
        EXPECT_EQ(frame->texture->scale(), 2);
        EXPECT_EQ(frame->originalSize, (Size{20, 10}));
        EXPECT_EQ(frame->trimmedSize(), (Size{8, 8}));
        // The square's centre (16, 6) lies 6 right of and 1 below the picture's (10, 5): y runs up.
        EXPECT_EQ(frame->offset, (Vec2{6, -1}));
        EXPECT_FALSE(frame->rotated);
    }
}

// A soft-edged disc in a picture with room around it: its atlas frame comes with an outline.
constexpr const char* kDisc = R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="80">
  <circle cx="70" cy="40" r="36" fill="#30c0ff" fill-opacity=".8"/></svg>)";
constexpr const char* kDiscManifest = R"(<art>
  <atlas name="anim/disc" format="pvr.ccz"><image name="disc" svg="disc.svg"/></atlas>
</art>)";

TEST_F(AtlasEngineTest, AFrameDrawnThroughItsOutlineLooksTheSameForLessFill) {
    fs::path src = ondavel::test::scratchDir();
    test::writeFixture(src, "disc.svg", kDisc);
    buildArt(ArtManifest::load(test::writeFixture(src, "manifest.xml", kDiscManifest)), res);
    ASSERT_TRUE(engine.frames().addAtlas((res / "anim/disc.plist").string()));
    auto outlined = engine.frames().find("disc.png");
    ASSERT_TRUE(outlined);
    ASSERT_GE(outlined->outline.size(), 3U);
    auto boxed = std::make_shared<SpriteFrame>(*outlined);
    boxed->outline.clear();

    engine.stage().add<ColorLayer>(Color4{90, 20, 40, 255}).setSize({1024, 576});
    auto& sprite = engine.stage().add<Sprite>(outlined);
    sprite.setPosition(300.5F, 210.25F);
    sprite.setRotation(33);
    sprite.setScale(2.3F, -1.7F);
    sprite.setFlippedX(true);
    sprite.setOpacity(200);
    const Image through = drawFrame();
    const double outlineFill = renderer.stats().pixels;
    sprite.setFrame(boxed);
    sprite.setFlippedX(true);
    const Image whole = drawFrame();
    const double boxFill = renderer.stats().pixels;

    // The same but for rounding: the two shapes cut the picture into other triangles, whose interpolation may round
    // a channel the other way, and where the disc touches its frame's edge the outline runs along that edge through
    // other points, so a pixel whose centre lies on it may fall to either side.
    ASSERT_EQ(through.rgba.size(), whole.rgba.size());
    int offByMore = 0;
    for (size_t i = 0; i < whole.rgba.size(); i += 4)
        for (size_t c = 0; c < 4; ++c)
            if (std::abs(through.rgba[i + c] - whole.rgba[i + c]) > 1) {
                ++offByMore;
                break;
            }
    EXPECT_LE(offByMore, 4);
    EXPECT_LT(outlineFill, boxFill - 0.1 * (boxFill - 1024 * 576));
}

TEST(CompressedTexture, TheEngineDecodesWhatTheBuilderEncodes) {
    Bitmap bitmap(3, 2);
    const uint8_t pixels[] = {128, 64, 0,  128, 0, 0, 0,  0,  255, 255, 255, 255,
                              10,  20, 30, 255, 0, 0, 40, 40, 1,   2,   3,   4};
    std::copy(std::begin(pixels), std::end(pixels), bitmap.rgba.begin());
    auto file = encodeTextureFile(bitmap);
    std::string error;
    auto image = decodeCompressedTexture(file, error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->width, 3);
    EXPECT_EQ(image->height, 2);
    // Premultiplied again on load: equal within the rounding of going through straight alpha.
    for (size_t i = 0; i < bitmap.rgba.size(); ++i) EXPECT_NEAR(image->rgba[i], bitmap.rgba[i], 1) << i;
}

}  // namespace ondavel::assetc
