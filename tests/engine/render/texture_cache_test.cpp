/*
 * Loads a small PNG through the texture cache, both at once and in the background, and checks what
 * is shared, what is delivered and when. The fixture writes the file and installs a resolver that
 * turns "res/" paths into places in a scratch folder. Background loads take an owner whose end
 * cancels the callback; results arrive through finishLoads or a frame step.
 */
#include "engine/render/texture_cache.h"

#include <gtest/gtest.h>

#include "engine/render/image_file.h"
#include "engine/render/texture.h"
#include "support/gl_fixture.h"
#include "support/logged_errors.h"
#include "support/paths.h"

namespace ondavel {

class TextureLoading : public test::GlTest {
protected:
    TextureLoading() {
        // Straight alpha: half-transparent red.
        savePng({2, 1, {255, 0, 0, 128, 255, 0, 0, 128}}, (folder / "half.png").string());
        // The resolver holds its own copy of the folder path. It answers nothing for paths outside
        // "res/", and substr(4) drops that prefix.
        engine.textures().setResolver([folder = folder](std::string_view path) -> std::optional<std::string> {
            if (!path.starts_with("res/")) return std::nullopt;
            return (folder / path.substr(4)).string();
        });
    }
    TextureCache& cache() { return engine.textures(); }
    const std::filesystem::path folder = test::scratchDir();
};

TEST_F(TextureLoading, PremultipliesOnLoad) {
    std::string error;
    const auto image = loadImage((folder / "half.png").string(), error);
    ASSERT_TRUE(image) << error;
    // Red becomes 255 * 128 / 255 = 128, and alpha stays as it was.
    EXPECT_EQ(image->rgba, (std::vector<uint8_t>{128, 0, 0, 128, 128, 0, 0, 128}));
}

TEST_F(TextureLoading, LoadsThroughTheResolverAndKeepsOneCopy) {
    // The 2 is pixels per unit, so the 2 x 1 picture measures 1 x 0.5. The later call without it
    // still finds this copy.
    const auto texture = cache().get("res/half.png", 2);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->size(), (Size{1, 0.5F}));
    EXPECT_EQ(cache().get("res/half.png"), texture);
    cache().remove("res/half.png");
    EXPECT_FALSE(cache().contains("res/half.png"));
    EXPECT_EQ(texture->pixelWidth(), 2);  // still held here

    test::ExpectLoggedErrors errors;
    EXPECT_EQ(cache().get("elsewhere/half.png"), nullptr);
    EXPECT_EQ(cache().get("res/missing.png"), nullptr);
    EXPECT_EQ(errors.lines().size(), 2U);
}

TEST_F(TextureLoading, AsyncLoadsCallBackOnTheFrameThreadUnlessTheOwnerIsGone) {
    Lifetime owner;
    auto gone = std::make_unique<Lifetime>();
    std::vector<std::shared_ptr<Texture>> received;
    int goneCalls = 0;
    cache().loadAsync("res/half.png", owner, [&](std::shared_ptr<Texture> t) { received.push_back(std::move(t)); });
    cache().loadAsync("res/half.png", *gone, [&](std::shared_ptr<Texture>) { ++goneCalls; });
    // Ends the owner after the request but before delivery, so the callback must be dropped, not
    // run.
    gone.reset();
    EXPECT_TRUE(received.empty());  // never from inside the call
    cache().finishLoads();
    ASSERT_EQ(received.size(), 1U);
    ASSERT_NE(received[0], nullptr);
    EXPECT_EQ(received[0]->pixelWidth(), 2);
    EXPECT_EQ(cache().find("res/half.png"), received[0]);
    EXPECT_EQ(goneCalls, 0);

    // A cached texture comes at the next frame.
    cache().loadAsync("res/half.png", owner, [&](std::shared_ptr<Texture> t) { received.push_back(std::move(t)); });
    // Even a cached texture waits for the step, so callers can rely on the callback not running
    // inside loadAsync.
    EXPECT_EQ(received.size(), 1U);
    engine.step(1.0 / 60);
    ASSERT_EQ(received.size(), 2U);
    EXPECT_EQ(received[1], received[0]);
}

TEST_F(TextureLoading, AsyncFailuresCallBackWithNullAfterOneLine) {
    Lifetime owner;
    std::vector<std::shared_ptr<Texture>> received;
    test::ExpectLoggedErrors errors;
    for (const char* path : {"res/missing.png", "elsewhere/x.png"}) {
        cache().loadAsync(path, owner, [&](std::shared_ptr<Texture> t) { received.push_back(std::move(t)); });
        cache().loadAsync(path, owner, [&](std::shared_ptr<Texture> t) { received.push_back(std::move(t)); });
    }
    cache().finishLoads();
    // Two paths asked for twice each: every request gets its null, but a path is reported once.
    EXPECT_EQ(received, (std::vector<std::shared_ptr<Texture>>(4, nullptr)));
    EXPECT_EQ(errors.lines().size(), 2U);
    EXPECT_TRUE(errors.contains("res/missing.png"));
}

}  // namespace ondavel
