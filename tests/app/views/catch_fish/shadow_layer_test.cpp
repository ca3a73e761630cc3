#include "app/views/catch_fish/shadow_layer.h"

#include <gtest/gtest.h>

#include "engine/render/sprite_frame.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture.h"
#include "engine/scene/sprite.h"
#include "lib/filters/filters.h"
#include "support/app/app_fixture.h"

namespace ondavel {
namespace {

std::shared_ptr<SpriteFrame> frameOf(const std::shared_ptr<Texture>& texture) {
    auto frame = SpriteFrame::whole(texture);
    frame->originalSize = {10, 10};
    return frame;
}

// Shadows of two atlases added turn about, and one that changes atlas, end up drawn atlas by atlas, beneath the fish.
TEST(ShadowLayer, KeepsTheShadowsOfOneTextureTogetherBeneathTheFish) {
    test::AppFixture fixture;
    if (!hasFilter("DROP_SHADOW")) GTEST_SKIP() << "no shadow filter";
    Node& fishLayer = fixture.engine().stage().add<Node>();
    fishLayer.add<Node>().setZOrder(1);
    const uint8_t pixel[] = {255, 255, 255, 255};
    const auto first = Texture::fromPixels(1, 1, pixel);
    const auto second = Texture::fromPixels(1, 1, pixel);
    ShadowLayer& layer = ShadowLayer::of(fishLayer);
    EXPECT_EQ(&ShadowLayer::of(fishLayer), &layer);
    EXPECT_EQ(fishLayer.children().front().get(), &layer);

    std::vector<Sprite*> shadows;
    for (int i = 0; i < 4; ++i) shadows.push_back(layer.addShadow(frameOf(i % 2 == 0 ? first : second)));
    for (Sprite* shadow : shadows) ASSERT_NE(shadow, nullptr);
    layer.setFrame(*shadows[0], frameOf(second));
    std::vector<const Texture*> drawn;
    for (const auto& child : layer.children()) drawn.push_back(dynamic_cast<Sprite&>(*child).frame()->texture.get());
    EXPECT_EQ(drawn, (std::vector<const Texture*>{first.get(), second.get(), second.get(), second.get()}));
    fishLayer.removeFromParent();
}

// A fish frame the builder drew a shadow for casts that shadow as a plain sprite, of the fish's design size, and its
// next swim frame the next one; a frame without one (a death frame) falls back to the filtered picture and back.
TEST(ShadowLayer, CastsTheDrawnShadowOfAPictureThatHasOne) {
    test::AppFixture fixture;
    SpriteFrameCache& frames = fixture.engine().frames();
    const auto swim1 = frames.find("fish_06_1_01.png");
    const auto swim2 = frames.find("fish_06_1_02.png");
    const auto die = frames.find("fish_06_2_01.png");
    ASSERT_TRUE(swim1 && swim2 && die);
    Node& fishLayer = fixture.engine().stage().add<Node>();
    ShadowLayer& layer = ShadowLayer::of(fishLayer);

    Sprite* shadow = layer.addShadow(swim1);
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->frame(), frames.find("shadow/fish_06_1_01.png"));
    EXPECT_EQ(shadow->shader(), nullptr);
    EXPECT_NEAR(shadow->frame()->originalSize.width, swim1->originalSize.width, 1);
    EXPECT_NEAR(shadow->frame()->originalSize.height, swim1->originalSize.height, 1);
    EXPECT_NE(shadow->frame()->texture, swim1->texture);

    layer.setFrame(*shadow, swim2);
    EXPECT_EQ(shadow->frame(), frames.find("shadow/fish_06_1_02.png"));
    if (hasFilter("DROP_SHADOW")) {
        layer.setFrame(*shadow, die);
        EXPECT_EQ(shadow->frame(), die);
        EXPECT_NE(shadow->shader(), nullptr);
        layer.setFrame(*shadow, swim1);
        EXPECT_EQ(shadow->frame(), frames.find("shadow/fish_06_1_01.png"));
        EXPECT_EQ(shadow->shader(), nullptr);
    }
    fishLayer.removeFromParent();
}

}  // namespace
}  // namespace ondavel
