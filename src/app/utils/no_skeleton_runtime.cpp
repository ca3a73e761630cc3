/*
 * Stands in for a skeletal runtime: both direct loads log the file's name and return null, so a
 * caller has to cope with an absent atlas or skeleton. The asynchronous load puts the direct one
 * off to the next frame and passes its null to the callback.
 */
#include "app/utils/no_skeleton_runtime.h"

#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/engine.h"

namespace ondavel {

std::shared_ptr<SkeletonRuntime::Atlas> NoSkeletonRuntime::loadAtlas(const std::string& atlasFile) {
    logError("NoSkeletonRuntime: cannot load '{}': this build plays no skeletal animations", atlasFile);
    return nullptr;
}

std::shared_ptr<SkeletonRuntime::Skeleton> NoSkeletonRuntime::loadSkeleton(const std::string& skelFile,
                                                                           const std::shared_ptr<Atlas>&, float) {
    logError("NoSkeletonRuntime: cannot load '{}': this build plays no skeletal animations", skelFile);
    return nullptr;
}

void NoSkeletonRuntime::loadSkeletonAsync(const std::string& skelFile, std::shared_ptr<Atlas> atlas, float scale,
                                          SkeletonLoaded done) {
    // The wait is tied to _lifetime because the lambda uses `this`; the atlas and the callback are
    // moved in, so they last until it runs.
    engine().scheduler().nextFrame(_lifetime, [this, skelFile, atlas = std::move(atlas), scale,
                                               done = std::move(done)] { done(loadSkeleton(skelFile, atlas, scale)); });
}

}  // namespace ondavel
