/*
 * Checks that a purge drops the textures and atlases nothing holds any more, and that what went
 * can be loaded again. The fixture writes small pictures to a scratch folder and loads two
 * atlases, so a test starts with two textures, held by the atlases' frames. One test purges single
 * textures, one purges atlases while sprites show them, and one leaves the purge to the engine's
 * step. A removed node holds its texture until the frame ends, so the order of removal, end of
 * frame and purge decides the counts.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "engine/render/image_file.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/sprite.h"
#include "support/gl_fixture.h"
#include "support/paths.h"

namespace ondavel {
namespace {

constexpr Color4 kRed{255, 0, 0, 255};

// A 2x2 red picture, alone and as the texture of an atlas with one frame, "red", per atlas.
void writeFiles(const std::filesystem::path& folder) {
    const Image red{2, 2, std::vector<uint8_t>{255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255}};
    // No atlas names lone.png, so its texture has no frame to hold it. The other two are named by
    // the atlases below.
    for (const char* name : {"lone.png", "first.png", "second.png"}) savePng(red, (folder / name).string());
    for (const char* name : {"first", "second"})
        std::ofstream(folder / (std::string(name) + ".plist")) << R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>)" << name << R"(</key><dict>
      <key>frame</key><string>{{0,0},{2,2}}</string>
      <key>offset</key><string>{0,0}</string>
      <key>sourceSize</key><string>{2,2}</string>
    </dict>
  </dict>
  <key>metadata</key><dict><key>textureFileName</key><string>)" << name
                                                               << R"(.png</string></dict>
</dict></plist>
)";
}

}  // namespace

class TexturePurge : public test::GlTest {
protected:
    TexturePurge() {
        writeFiles(folder);
        // The resolver looks at the file name alone, so any folder in a requested path is ignored.
        // It keeps its own copy of the folder, and must be set before the atlases are added, since
        // they are found through it.
        engine.textures().setResolver([folder = folder](std::string_view path) -> std::optional<std::string> {
            const auto file = folder / std::filesystem::path(path).filename();
            if (!std::filesystem::exists(file)) return std::nullopt;
            return file.string();
        });
        for (const char* atlas : {"first.plist", "second.plist"}) EXPECT_TRUE(engine.frames().addAtlas(atlas));
    }
    TextureCache& textures() { return engine.textures(); }
    SpriteFrameCache& frames() { return engine.frames(); }
    const std::filesystem::path folder = test::scratchDir();
};

TEST_F(TexturePurge, KeepsWhatIsHeldAndLoadsAgainWhatWent) {
    auto held = textures().get("lone.png");
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(textures().purgeUnused(), 0U);  // each atlas's frame holds its texture
    EXPECT_TRUE(textures().contains("lone.png"));
    held.reset();
    // Counted after the first load, because the atlases and lone.png have already been uploaded by
    // now. The later check wants exactly one upload more.
    const size_t uploads = textures().uploads();
    EXPECT_EQ(textures().purgeUnused(), 1U);
    EXPECT_FALSE(textures().contains("lone.png"));
    const auto again = textures().get("lone.png");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->pixelWidth(), 2);
    EXPECT_EQ(textures().uploads(), uploads + 1);
}

TEST_F(TexturePurge, DropsTheAtlasesNothingShowsAndKeepsTheShownOnes) {
    auto& shown = engine.stage().add<Sprite>("first");
    // The 2x2 frame grows to 200x200 from the origin, which puts the pixel read at (100, 100) in
    // its middle.
    shown.setScale(100);
    // A sprite made of the texture itself, not of a frame, holds the atlas too.
    auto& whole = engine.stage().add<Sprite>(SpriteFrame::whole(textures().find("second.png")));
    EXPECT_EQ(frames().purgeUnused(), 0U);
    whole.removeFromParent();
    // Without the end of the frame the removed sprite would still be alive and second.png still
    // held, and the next purge would find nothing to drop.
    engine.endFrame();

    EXPECT_EQ(frames().purgeUnused(), 1U);
    EXPECT_TRUE(frames().hasAtlas("first.plist"));
    EXPECT_TRUE(textures().contains("first.png"));
    EXPECT_FALSE(frames().hasAtlas("second.plist"));
    EXPECT_EQ(frames().find("second"), nullptr);
    EXPECT_FALSE(textures().contains("second.png"));
    EXPECT_TRUE(test::colorNear(pixel(drawFrame(), 100, 100), kRed));

    // Loaded again, it draws.
    ASSERT_TRUE(frames().addAtlas("second.plist"));
    shown.setFrame(frames().find("second"));
    EXPECT_TRUE(test::colorNear(pixel(drawFrame(), 100, 100), kRed));
}

TEST_F(TexturePurge, TheEngineWaitsForTheNodesRemovedInTheFrame) {
    auto* sprite = &engine.stage().add<Sprite>("first");
    // The callback is scheduled under this owner, which stays in scope across the step that runs
    // it.
    Lifetime owner;
    // A change of scene: the old scene's node leaves and the purge is asked for in the same handler.
    engine.scheduler().nextFrame(owner, [&] {
        sprite->removeFromParent();
        frames().purgeUnusedLater();
    });
    // One step runs the handler, frees the removed sprite and then purges. A purge run straight
    // from the handler would find first.png still held by the sprite.
    engine.step(1.0 / 60);
    EXPECT_FALSE(frames().hasAtlas("first.plist"));
    EXPECT_FALSE(frames().hasAtlas("second.plist"));
    EXPECT_EQ(textures().size(), 0U);
    // No purge is asked for at the next frame.
    ASSERT_TRUE(frames().addAtlas("first.plist"));
    // The freshly added atlas is shown by nothing, so a request left over from the last step would
    // drop it here.
    engine.step(1.0 / 60);
    EXPECT_TRUE(frames().hasAtlas("first.plist"));
}

}  // namespace ondavel
