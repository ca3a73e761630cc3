/*
 * Shares atlases and skeletons by file name, counting how many users hold each. A skeleton that is
 * not cached first takes a reference to its atlas, then goes through the runtime, and its entry
 * remembers the atlas file so that the last release can give that reference back. The background
 * path takes the atlas reference before the load starts, and `skeletonArrived` either hands it to
 * a new entry or returns it.
 */
#include "lib/loader/animation_cache.h"

#include <fmt/format.h>

#include "engine/core/error.h"
#include "engine/engine.h"
#include "engine/render/texture_cache.h"

namespace ondavel {
namespace {

constexpr std::string_view atlasExtension = ".atlas";
constexpr std::string_view imageExtension = ".png";

[[noreturn]] void invalidSkeleton(const std::string& skelFile) {
    throw ProgramError(fmt::format("skeleton file [{}] is invalid", skelFile));
}

}  // namespace

AnimationCache::AnimationCache(std::unique_ptr<SkeletonRuntime> runtime) : _runtime(std::move(runtime)) {
    require(_runtime != nullptr, "AnimationCache: needs a skeleton runtime");
}

AnimationCache::~AnimationCache() = default;

std::shared_ptr<AnimationCache::Atlas> AnimationCache::loadAtlas(const std::string& atlasFile) {
    if (auto it = _atlases.find(atlasFile); it != _atlases.end()) {
        ++it->second.references;
        return it->second.atlas;
    }
    // The entry is made after the runtime has delivered, so a failed load throws with nothing left
    // in the map.
    auto atlas = _runtime->loadAtlas(atlasFile);
    if (!atlas) throw ProgramError(fmt::format("atlas file [{}] is invalid", atlasFile));
    _atlases.emplace(atlasFile, AtlasEntry{atlas, 1});
    return atlas;
}

void AnimationCache::releaseAtlas(const std::string& atlasFile) {
    auto it = _atlases.find(atlasFile);
    // The count drops only for a file that was found: 2 becomes 1 and returns here, 1 becomes 0
    // and goes on to the erase.
    if (it == _atlases.end() || --it->second.references > 0) return;
    _atlases.erase(it);
    // The runtime read the atlas's page image through the texture cache, which would otherwise keep it.
    if (atlasFile.ends_with(atlasExtension) && Engine::exists()) {
        // "fish/boss.atlas" loses its 6-character ending, and "fish/boss.png" is what leaves the
        // texture cache.
        const auto stem = std::string_view(atlasFile).substr(0, atlasFile.size() - atlasExtension.size());
        engine().textures().remove(fmt::format("{}{}", stem, imageExtension));
    }
}

std::shared_ptr<AnimationCache::Skeleton> AnimationCache::loadSkeleton(const std::string& skelFile,
                                                                       const std::string& atlasFile, float scale) {
    // The skeleton file alone is the key: a hit keeps the atlas and scale of the first load and
    // takes no further atlas reference.
    if (auto it = _skeletons.find(skelFile); it != _skeletons.end()) {
        ++it->second.references;
        return it->second.skeleton;
    }
    auto atlas = loadAtlas(atlasFile);
    auto skeleton = _runtime->loadSkeleton(skelFile, atlas, scale);
    if (!skeleton) {
        // Without an entry no later release would return the atlas reference taken above, so it
        // goes back before the throw.
        releaseAtlas(atlasFile);
        invalidSkeleton(skelFile);
    }
    _skeletons.emplace(skelFile, SkeletonEntry{skeleton, atlasFile, 1});
    return skeleton;
}

void AnimationCache::loadSkeletonAsync(const std::string& skelFile, const std::string& atlasFile, float scale,
                                       const Lifetime& owner, SkeletonLoaded done) {
    if (auto it = _skeletons.find(skelFile); it != _skeletons.end()) {
        ++it->second.references;
        done(it->second.skeleton);
        return;
    }
    auto atlas = loadAtlas(atlasFile);
    // The callback holds tokens instead of the objects themselves, since both the cache and the
    // owner may be gone when the skeleton arrives.
    _runtime->loadSkeletonAsync(skelFile, std::move(atlas), scale,
                                [this, self = _lifetime.token(), skelFile, atlasFile, owner = owner.token(),
                                 done = std::move(done)](std::shared_ptr<Skeleton> loaded) {
                                    if (self.alive())
                                        skeletonArrived(skelFile, atlasFile, std::move(loaded), owner, done);
                                });
}

void AnimationCache::skeletonArrived(const std::string& skelFile, const std::string& atlasFile,
                                     std::shared_ptr<Skeleton> loaded, const LifeToken& owner,
                                     const SkeletonLoaded& done) {
    if (!loaded) {
        releaseAtlas(atlasFile);
        invalidSkeleton(skelFile);
    }
    // Two overlapping loads both miss the map, so the atlas count stands at 2. The first arrival
    // keeps its reference in the entry, the second returns its own, and the count ends at 1.
    auto it = _skeletons.find(skelFile);
    if (it != _skeletons.end()) {
        // Loaded twice at once: keep the first copy, which already holds an atlas reference.
        releaseAtlas(atlasFile);
        if (!owner.alive()) return;
        ++it->second.references;
        done(it->second.skeleton);
        return;
    }
    if (!owner.alive()) {
        releaseAtlas(atlasFile);
        return;
    }
    // The entry is stored before `done` runs, so the callback can already load or release the same
    // file.
    _skeletons.emplace(skelFile, SkeletonEntry{loaded, atlasFile, 1});
    done(std::move(loaded));
}

void AnimationCache::releaseSkeleton(const std::string& skelFile) {
    auto it = _skeletons.find(skelFile);
    if (it == _skeletons.end() || --it->second.references > 0) return;
    // A copy, because the erase destroys the entry's string while `releaseAtlas` still needs the
    // name.
    const std::string atlasFile = it->second.atlasFile;
    _skeletons.erase(it);
    releaseAtlas(atlasFile);
}

int AnimationCache::atlasReferences(std::string_view atlasFile) const {
    auto it = _atlases.find(atlasFile);
    return it == _atlases.end() ? 0 : it->second.references;
}

int AnimationCache::skeletonReferences(std::string_view skelFile) const {
    auto it = _skeletons.find(skelFile);
    return it == _skeletons.end() ? 0 : it->second.references;
}

}  // namespace ondavel
