#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/lifetime.h"
#include "lib/loader/skeleton_runtime.h"

namespace ondavel {

// Shares skeletal-animation atlases and skeletons among their users by counting references (the app's
// `animationCache`). Every load takes one reference and every release gives one back; at none the entry is dropped,
// and the object is disposed once no one else holds it. A file that does not load is a packaging error.
class AnimationCache {
public:
    using Atlas = SkeletonRuntime::Atlas;
    using Skeleton = SkeletonRuntime::Skeleton;
    using SkeletonLoaded = std::function<void(std::shared_ptr<Skeleton>)>;

    explicit AnimationCache(std::unique_ptr<SkeletonRuntime> runtime);
    ~AnimationCache();
    AnimationCache(const AnimationCache&) = delete;
    AnimationCache& operator=(const AnimationCache&) = delete;

    // Throws "atlas file [...] is invalid" when it does not load.
    std::shared_ptr<Atlas> loadAtlas(const std::string& atlasFile);
    // Dropping the last reference of "x.atlas" also takes "x.png" out of the texture cache. Nothing for a file that
    // is not cached.
    void releaseAtlas(const std::string& atlasFile);

    // The skeleton with one reference more; a new one also holds a reference to its atlas. Throws "skeleton file
    // [...] is invalid" when it does not load.
    std::shared_ptr<Skeleton> loadSkeleton(const std::string& skelFile, const std::string& atlasFile, float scale = 1);
    // The same in the background: `done` gets the skeleton at once when it is cached, else once it has loaded,
    // unless `owner` is gone by then, and then no reference is kept for it.
    void loadSkeletonAsync(const std::string& skelFile, const std::string& atlasFile, float scale,
                           const Lifetime& owner, SkeletonLoaded done);
    // At no references left the skeleton goes, and releases its atlas once. Nothing for a file that is not cached.
    void releaseSkeleton(const std::string& skelFile);

    // References held; 0 for what is not cached.
    int atlasReferences(std::string_view atlasFile) const;
    int skeletonReferences(std::string_view skelFile) const;

    const Lifetime& lifetime() const { return _lifetime; }

private:
    struct AtlasEntry {
        std::shared_ptr<Atlas> atlas;
        int references;
    };
    struct SkeletonEntry {
        std::shared_ptr<Skeleton> skeleton;
        std::string atlasFile;
        int references;
    };

    void skeletonArrived(const std::string& skelFile, const std::string& atlasFile, std::shared_ptr<Skeleton> loaded,
                         const LifeToken& owner, const SkeletonLoaded& done);

    std::unique_ptr<SkeletonRuntime> _runtime;
    std::map<std::string, AtlasEntry, std::less<>> _atlases;
    std::map<std::string, SkeletonEntry, std::less<>> _skeletons;
    Lifetime _lifetime;
};

}  // namespace ondavel
