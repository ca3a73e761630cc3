// The builder's atlases as the engine reads them.
#include <gtest/gtest.h>

#include "assetc/art_builder.h"
#include "assetc/texture_file.h"
#include "engine/render/image_file.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture.h"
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
