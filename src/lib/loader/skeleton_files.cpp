/*
 * Loads atlases and skeletons from the engine's own text files. An atlas is JSON whose frame lists
 * are put into the frame cache; a skeleton is parsed into `SkeletonData` and wrapped together with
 * its atlas. Failures come back as nullptr. The background load is the ordinary one, run on the
 * next frame.
 */
#include "lib/loader/skeleton_files.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/file_system.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/skeleton_data.h"

namespace ondavel {

std::shared_ptr<const SkeletonData> SkeletonFiles::dataOf(const Skeleton* skeleton) {
    // The cast gives null both for a null pointer and for another runtime's skeleton, so either
    // returns nullptr.
    const auto* loaded = dynamic_cast<const LoadedSkeleton*>(skeleton);
    return loaded ? loaded->data() : nullptr;
}

std::shared_ptr<SkeletonRuntime::Atlas> SkeletonFiles::loadAtlas(const std::string& atlasFile) {
    const auto text = engine().files().readText(atlasFile);
    if (!text) return nullptr;
    // With exceptions turned off, malformed text yields a discarded value, which is no object and
    // so ends in the warning below.
    const auto root = nlohmann::json::parse(*text, nullptr, false);
    auto lists = root.is_object() ? root.find("frameLists") : root.end();
    if (!root.is_object() || lists == root.end() || !lists->is_array()) {
        logWarning("SkeletonFiles: '{}' names no frame lists", atlasFile);
        return nullptr;
    }
    std::vector<std::string> frameLists;
    for (const auto& list : *lists) {
        // The type is checked first, since `get<std::string>` throws on a value that is not a
        // string.
        if (!list.is_string() || !FileSystem::isRelativeName(list.get<std::string>())) {
            logWarning("SkeletonFiles: '{}' has a frame list that is no relative name", atlasFile);
            return nullptr;
        }
        if (!engine().frames().addAtlas(list.get<std::string>())) return nullptr;
        frameLists.push_back(list.get<std::string>());
    }
    return std::make_shared<LoadedAtlas>(std::move(frameLists));
}

std::shared_ptr<SkeletonRuntime::Skeleton> SkeletonFiles::loadSkeleton(const std::string& skelFile,
                                                                       const std::shared_ptr<Atlas>& atlas,
                                                                       float scale) {
    const auto text = engine().files().readText(skelFile);
    if (!text) return nullptr;
    std::string error;
    auto data = SkeletonData::parse(*text, scale, error);
    if (!data) {
        logWarning("SkeletonFiles: '{}': {}", skelFile, error);
        return nullptr;
    }
    // The skeleton shares ownership of the atlas, which therefore lives at least as long as the
    // skeleton does.
    return std::make_shared<LoadedSkeleton>(std::make_shared<const SkeletonData>(std::move(*data)), atlas);
}

void SkeletonFiles::loadSkeletonAsync(const std::string& skelFile, std::shared_ptr<Atlas> atlas, float scale,
                                      SkeletonLoaded done) {
    // Waiting for the next frame keeps the promise that `done` does not run inside this call. The
    // closure holds the atlas until then.
    engine().scheduler().nextFrame(_lifetime, [this, skelFile, atlas = std::move(atlas), scale,
                                               done = std::move(done)] { done(loadSkeleton(skelFile, atlas, scale)); });
}

}  // namespace ondavel
