// The fishing room's pictures as the build ships them, read the way the room reads them: each at its design size
// whatever resolution its atlas is drawn at, and each effect with as many frames as its animation rows play.
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/io/file_system.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"
#include "support/gl_fixture.h"
#include "support/paths.h"

namespace ondavel {
namespace {

class RoomArt : public test::GlTest {
protected:
    void SetUp() override { engine.files().addSearchPath(test::resDir()); }
};

}  // namespace

TEST_F(RoomArt, SeaFloorsFillTheScreenAndTheTideStandsAsTallAsIt) {
    for (const char* floor : {"ui/fish/bg_01.png", "ui/fish/bg_02.png", "ui/fish/bg_03.png"}) {
        auto texture = engine.textures().get(floor);
        ASSERT_TRUE(texture) << floor;
        EXPECT_EQ(texture->size(), (Size{1024, 576})) << floor;
        EXPECT_TRUE(texture->opaque()) << floor << " would let the clear colour through";
    }
    auto surf = engine.textures().get("ui/fish/surf.png");
    ASSERT_TRUE(surf);
    EXPECT_EQ(surf->size().height, 576);
}

TEST_F(RoomArt, EffectsComeInTheirFrameCountsAtTheirDesignSizes) {
    struct Case {
        const char* sequence;
        int count;
        Size size;
    };
    // The blast and the frost are drawn at lower resolutions than the rest (their atlases would not hold them
    // otherwise); they must still cover the screen.
    const Case cases[] = {
        {"ripple_", 16, {256, 144}},          {"drop_gold_", 10, {44, 44}},
        {"drop_silver_", 10, {44, 44}},       {"gold_award_", 12, {180, 180}},
        {"gold_award_light_", 6, {270, 270}}, {"light_", 8, {256, 48}},
        {"shine_", 12, {112, 112}},           {"flash_icon_", 8, {112, 112}},
        {"dead_effect_", 12, {256, 256}},     {"full_screen_bomb_", 12, {1024, 576}},
        {"frozen_", 8, {1024, 576}},          {"frozen_fish_", 6, {160, 160}},
        {"anger_", 10, {220, 220}},           {"violent_", 10, {160, 220}},
        {"player_join_", 12, {240, 160}},
    };
    for (const auto& c : cases) {
        for (int i = 1; i <= c.count; ++i) {
            const auto name = fmt::format("{}{:02}.png", c.sequence, i);
            auto frame = engine.frames().find(name);
            ASSERT_TRUE(frame) << name;
            EXPECT_EQ(frame->originalSize, c.size) << name;
        }
        EXPECT_FALSE(engine.frames().find(fmt::format("{}{:02}.png", c.sequence, c.count + 1))) << c.sequence;
    }
    for (const char* spark :
         {"tx_star.png", "tx_spark.png", "tx_glow.png", "tx_ring.png", "tx_bubble.png", "tx_flare.png"}) {
        auto frame = engine.frames().find(spark);
        ASSERT_TRUE(frame) << spark;
        EXPECT_EQ(frame->originalSize, (Size{64, 64})) << spark;
    }
}

}  // namespace ondavel
