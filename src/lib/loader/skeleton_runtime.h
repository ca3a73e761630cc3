#pragma once

#include <functional>
#include <memory>
#include <string>

namespace ondavel {

// What the skeletal-animation runtime offers the animation cache: loading atlases and skeletons. Its objects are
// disposed when the last holder lets go of them.
class SkeletonRuntime {
public:
    // A loaded texture atlas of the runtime's own format.
    class Atlas {
    public:
        virtual ~Atlas() = default;
    };
    // Loaded skeleton data, which the runtime's animation nodes play.
    class Skeleton {
    public:
        virtual ~Skeleton() = default;
    };
    using SkeletonLoaded = std::function<void(std::shared_ptr<Skeleton>)>;

    virtual ~SkeletonRuntime() = default;

    // Nullptr when the file cannot be read.
    virtual std::shared_ptr<Atlas> loadAtlas(const std::string& atlasFile) = 0;
    virtual std::shared_ptr<Skeleton> loadSkeleton(const std::string& skelFile, const std::shared_ptr<Atlas>& atlas,
                                                   float scale) = 0;
    // Reads the skeleton in the background and hands it, or nullptr, to `done` on the frame thread, never from
    // inside this call.
    virtual void loadSkeletonAsync(const std::string& skelFile, std::shared_ptr<Atlas> atlas, float scale,
                                   SkeletonLoaded done) = 0;
};

}  // namespace ondavel
