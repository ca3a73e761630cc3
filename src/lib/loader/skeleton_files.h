#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/lifetime.h"
#include "lib/loader/skeleton_runtime.h"

namespace ondavel {

class SkeletonData;

// The engine's own skeletal runtime behind the animation cache. A skeleton file is the engine's skeleton text
// (SkeletonData); an atlas file is a JSON object {"frameLists": [frame list, ...]} naming the frame lists whose
// frames the skeleton's slots attach, each loaded into the engine's frame cache. Files come through the engine's
// search paths.
class SkeletonFiles final : public SkeletonRuntime {
public:
    class LoadedAtlas final : public Atlas {
    public:
        explicit LoadedAtlas(std::vector<std::string> frameLists) : _frameLists(std::move(frameLists)) {}
        const std::vector<std::string>& frameLists() const { return _frameLists; }

    private:
        std::vector<std::string> _frameLists;
    };
    class LoadedSkeleton final : public Skeleton {
    public:
        LoadedSkeleton(std::shared_ptr<const SkeletonData> data, std::shared_ptr<Atlas> atlas)
            : _data(std::move(data)), _atlas(std::move(atlas)) {}
        const std::shared_ptr<const SkeletonData>& data() const { return _data; }

    private:
        std::shared_ptr<const SkeletonData> _data;
        std::shared_ptr<Atlas> _atlas;
    };

    // The data of a skeleton this runtime made; nullptr for another runtime's.
    static std::shared_ptr<const SkeletonData> dataOf(const Skeleton* skeleton);

    std::shared_ptr<Atlas> loadAtlas(const std::string& atlasFile) override;
    std::shared_ptr<Skeleton> loadSkeleton(const std::string& skelFile, const std::shared_ptr<Atlas>& atlas,
                                           float scale) override;
    // Reads the file on the next frame: the files are small and local.
    void loadSkeletonAsync(const std::string& skelFile, std::shared_ptr<Atlas> atlas, float scale,
                           SkeletonLoaded done) override;

private:
    Lifetime _lifetime;
};

}  // namespace ondavel
