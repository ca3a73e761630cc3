/*
 * Checks the reference counts of AnimationCache for skeletons and atlases, loaded at once or in
 * the background. A fake runtime replaces the real one: it counts the objects alive and made, and
 * holds background loads back until deliver() is called. That lets a test act between the request
 * and its arrival, for instance by dropping the owner. Most checks compare the cache's own counts
 * with the fake's, so a reference that is lost or kept too long shows up on either side.
 */
#include "lib/loader/animation_cache.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/error.h"
#include "engine/io/file_system.h"
#include "engine/render/image_file.h"
#include "engine/render/texture_cache.h"
#include "support/fake_skeleton_runtime.h"
#include "support/gl_fixture.h"
#include "support/paths.h"

namespace ondavel {
namespace {

using ::testing::ThrowsMessage;

class AnimationCacheTest : public test::GlTest {
protected:
    AnimationCacheTest() {
        // The files the fake accepts; loads of other names, such as missing.skel, fail as invalid.
        auto fake = std::make_unique<test::FakeSkeletonRuntime>(std::set<std::string>{"boss.atlas", "boss.skel"});
        // Taken before the move, which leaves `fake` empty. The cache owns the runtime from then
        // on.
        runtime = fake.get();
        cache = std::make_unique<AnimationCache>(std::move(fake));
    }

    test::FakeSkeletonRuntime* runtime;
    std::unique_ptr<AnimationCache> cache;
    Lifetime owner;
};

}  // namespace

TEST_F(AnimationCacheTest, SharesASkeletonAndDisposesItWithItsAtlasAtTheLastRelease) {
    // Keeps the bare address and no shared pointer, so the test itself does not hold the skeleton
    // alive past its last release.
    const AnimationCache::Skeleton* first = cache->loadSkeleton("boss.skel", "boss.atlas").get();
    EXPECT_EQ(cache->loadSkeleton("boss.skel", "boss.atlas").get(), first);
    EXPECT_EQ(cache->skeletonReferences("boss.skel"), 2);
    EXPECT_EQ(cache->atlasReferences("boss.atlas"), 1);  // one for the skeleton, however many share it

    cache->releaseSkeleton("boss.skel");
    EXPECT_EQ(runtime->counts->skeletons, 1);
    cache->releaseSkeleton("boss.skel");
    // Two loads need two releases; the second one also gives back the skeleton's single reference
    // to its atlas.
    EXPECT_EQ(runtime->counts->skeletons, 0);
    EXPECT_EQ(runtime->counts->atlases, 0);
    EXPECT_EQ(runtime->counts->skeletonsMade, 1);
    EXPECT_EQ(cache->atlasReferences("boss.atlas"), 0);

    // What is not cached any more is released without effect.
    cache->releaseSkeleton("boss.skel");
    cache->releaseAtlas("boss.atlas");
    // After the surplus releases a new load counts as 1, so they did not push the count below
    // zero.
    EXPECT_NE(cache->loadSkeleton("boss.skel", "boss.atlas"), nullptr);
    EXPECT_EQ(cache->skeletonReferences("boss.skel"), 1);
}

TEST_F(AnimationCacheTest, ASecondBackgroundLoadFindingTheSkeletonCachedKeepsOneCopy) {
    std::vector<std::shared_ptr<AnimationCache::Skeleton>> received;
    auto keep = [&](std::shared_ptr<AnimationCache::Skeleton> s) { received.push_back(std::move(s)); };
    cache->loadSkeletonAsync("boss.skel", "boss.atlas", 1, owner, keep);
    // Asked for while the first is still on its way, so both loads are in flight and the second
    // finds the skeleton cached when it arrives.
    cache->loadSkeletonAsync("boss.skel", "boss.atlas", 1, owner, keep);
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(runtime->deliver(), 2U);
    ASSERT_EQ(received.size(), 2U);
    EXPECT_EQ(received[0], received[1]);
    // Lets go of the test's own pointers, so the count below shows what the cache alone keeps
    // alive.
    received.clear();
    EXPECT_EQ(runtime->counts->skeletons, 1);
    EXPECT_EQ(cache->skeletonReferences("boss.skel"), 2);
    // The second load leaves no atlas reference of its own behind.
    EXPECT_EQ(cache->atlasReferences("boss.atlas"), 1);

    // Cached: at once.
    cache->loadSkeletonAsync("boss.skel", "boss.atlas", 1, owner, keep);
    // The callback has run inside the call, with no deliver() needed.
    EXPECT_EQ(received.size(), 1U);
    EXPECT_EQ(cache->skeletonReferences("boss.skel"), 3);
}

TEST_F(AnimationCacheTest, KeepsNoReferenceForAnOwnerGoneBeforeItsSkeletonArrived) {
    auto gone = std::make_unique<Lifetime>();
    int calls = 0;
    cache->loadSkeletonAsync("boss.skel", "boss.atlas", 1, *gone, [&](auto) { ++calls; });
    // The atlas is held from the moment of the request, so dropping the owner must give that back
    // as well.
    EXPECT_EQ(cache->atlasReferences("boss.atlas"), 1);
    gone.reset();
    runtime->deliver();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(cache->skeletonReferences("boss.skel"), 0);
    EXPECT_EQ(cache->atlasReferences("boss.atlas"), 0);
    EXPECT_EQ(runtime->counts->skeletons, 0);
    EXPECT_EQ(runtime->counts->atlases, 0);
}

TEST_F(AnimationCacheTest, ABadFileIsAPackagingErrorAndHoldsNothing) {
    EXPECT_THAT([&] { cache->loadAtlas("missing.atlas"); },
                ThrowsMessage<ProgramError>("atlas file [missing.atlas] is invalid"));
    EXPECT_THAT([&] { cache->loadSkeleton("missing.skel", "boss.atlas"); },
                ThrowsMessage<ProgramError>("skeleton file [missing.skel] is invalid"));
    // The second load had a good atlas, whose reference must be given back when the skeleton
    // fails.
    EXPECT_EQ(cache->atlasReferences("boss.atlas"), 0);

    cache->loadSkeletonAsync("missing.skel", "boss.atlas", 1, owner, [](auto) { FAIL(); });
    // In the background the error comes out of deliver(), not out of the request, and the callback
    // is not called.
    EXPECT_THAT([&] { runtime->deliver(); }, ThrowsMessage<ProgramError>("skeleton file [missing.skel] is invalid"));
    EXPECT_EQ(cache->atlasReferences("boss.atlas"), 0);
    EXPECT_EQ(runtime->counts->atlases, 0);
}

TEST_F(AnimationCacheTest, TheLastAtlasReleaseTakesItsPageImageOutOfTheTextureCache) {
    const auto folder = test::scratchDir();
    savePng({1, 1, {255, 255, 255, 255}}, (folder / "boss.png").string());
    engine.files().addSearchPath(folder);
    // Puts the image into the texture cache first, so that there is something for the last release
    // to take out.
    ASSERT_NE(engine.textures().get("boss.png"), nullptr);

    cache->loadAtlas("boss.atlas");
    cache->loadAtlas("boss.atlas");
    cache->releaseAtlas("boss.atlas");
    // One of two atlas references is left, so the image has to stay.
    EXPECT_TRUE(engine.textures().contains("boss.png"));
    cache->releaseAtlas("boss.atlas");
    EXPECT_FALSE(engine.textures().contains("boss.png"));
}

}  // namespace ondavel
