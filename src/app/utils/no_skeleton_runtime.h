#pragma once

#include "engine/core/lifetime.h"
#include "lib/loader/skeleton_runtime.h"

namespace ondavel {

// The skeletal runtime of a build that plays no skeletal animations: nothing loads, and each attempt says so in
// one line, so a resource list that names a skeleton shows up at once.
class NoSkeletonRuntime final : public SkeletonRuntime {
public:
    std::shared_ptr<Atlas> loadAtlas(const std::string& atlasFile) override;
    std::shared_ptr<Skeleton> loadSkeleton(const std::string& skelFile, const std::shared_ptr<Atlas>& atlas,
                                           float scale) override;
    void loadSkeletonAsync(const std::string& skelFile, std::shared_ptr<Atlas> atlas, float scale,
                           SkeletonLoaded done) override;

private:
    Lifetime _lifetime;
};

}  // namespace ondavel
