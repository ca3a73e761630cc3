/*
 * Checks how the icon manager and the engine's texture cache hold the same image: get("gold")
 * loads icon/gold.png and returns that path, while remove and removeUnused let go of it. The tests
 * tell the two holders apart by changing one and looking in the other. One-pixel PNG files in a
 * scratch folder stand behind the names.
 */
#include "app/utils/icon_mgr.h"

#include <gtest/gtest.h>

#include "app/app.h"
#include "engine/io/file_system.h"
#include "engine/render/image_file.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"
#include "support/gl_fixture.h"
#include "support/logged_errors.h"
#include "support/paths.h"

namespace ondavel {

class Icons : public test::GlTest {
protected:
    Icons() {
        std::filesystem::create_directories(folder / "icon");
        for (const char* name : {"gold", "chest"})
            savePng({1, 1, {255, 200, 0, 255}}, (folder / "icon" / name).string() + ".png");
        engine.files().addSearchPath(folder);
    }
    TextureCache& textures() { return engine.textures(); }

    const std::filesystem::path folder = test::scratchDir();
    App app;
};

TEST_F(Icons, AnIconIsLoadedOnceAndHeldUntilRemoved) {
    EXPECT_EQ(iconMgr().get("gold"), "icon/gold.png");
    ASSERT_TRUE(textures().contains("icon/gold.png"));
    // Taken out of the cache directly, so that a second load would show: it would put the path
    // back there.
    textures().remove("icon/gold.png");
    iconMgr().get("gold");  // held here: not loaded again
    EXPECT_EQ(iconMgr().size(), 1U);
    EXPECT_FALSE(textures().contains("icon/gold.png"));

    iconMgr().get("chest");
    iconMgr().remove("chest");
    EXPECT_FALSE(textures().contains("icon/chest.png"));
    EXPECT_EQ(iconMgr().size(), 1U);
}

TEST_F(Icons, RemovingLeavesTheCacheATextureSomebodyElseHolds) {
    iconMgr().get("gold");
    // This outside hold keeps the texture cached through remove; the chest above had none and was
    // dropped.
    const auto shown = textures().find("icon/gold.png");
    iconMgr().remove("gold");
    EXPECT_EQ(iconMgr().size(), 0U);
    EXPECT_EQ(textures().find("icon/gold.png"), shown);
}

TEST_F(Icons, RemoveUnusedDropsWhatOnlyTheCachesHold) {
    iconMgr().get("gold");
    iconMgr().get("chest");
    const auto shown = textures().find("icon/chest.png");
    iconMgr().removeUnused();
    EXPECT_FALSE(textures().contains("icon/gold.png"));
    EXPECT_EQ(textures().find("icon/chest.png"), shown);
    EXPECT_EQ(iconMgr().size(), 1U);
}

TEST_F(Icons, AMissingImageGivesItsPathAndHoldsNothing) {
    test::ExpectLoggedErrors errors;
    EXPECT_EQ(iconMgr().get("lost"), "icon/lost.png");
    EXPECT_EQ(iconMgr().size(), 0U);
    // The caller still gets a path, so the logged error is the sign of the failure.
    EXPECT_EQ(errors.lines().size(), 1U);
}

}  // namespace ondavel
