#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "lib/loader/skeleton_runtime.h"

namespace ondavel::test {

// A skeletal runtime that knows the files it is given, counts what it makes and disposes, and hands its
// background loads over only when told to.
class FakeSkeletonRuntime : public SkeletonRuntime {
public:
    struct Counts {
        int atlases = 0;  // alive
        int skeletons = 0;
        int skeletonsMade = 0;
    };

    explicit FakeSkeletonRuntime(std::set<std::string> files) : _files(std::move(files)) {}

    std::shared_ptr<Atlas> loadAtlas(const std::string& atlasFile) override {
        if (!_files.contains(atlasFile)) return nullptr;
        return std::make_shared<Counted<Atlas>>(counts, &Counts::atlases);
    }
    std::shared_ptr<Skeleton> loadSkeleton(const std::string& skelFile, const std::shared_ptr<Atlas>&, float) override {
        if (!_files.contains(skelFile)) return nullptr;
        ++counts->skeletonsMade;
        return std::make_shared<Counted<Skeleton>>(counts, &Counts::skeletons);
    }
    void loadSkeletonAsync(const std::string& skelFile, std::shared_ptr<Atlas> atlas, float scale,
                           SkeletonLoaded done) override {
        _pending.push_back([this, skelFile, atlas, scale, done] { done(loadSkeleton(skelFile, atlas, scale)); });
    }

    // Finishes the background loads asked for so far; returns how many.
    size_t deliver() {
        auto pending = std::move(_pending);
        _pending.clear();
        for (auto& load : pending) load();
        return pending.size();
    }

    std::shared_ptr<Counts> counts = std::make_shared<Counts>();

private:
    template <class Base>
    struct Counted : Base {
        Counted(std::shared_ptr<Counts> counts, int Counts::* field) : counts(std::move(counts)), field(field) {
            ++((*this->counts).*field);
        }
        ~Counted() override { --((*counts).*field); }
        std::shared_ptr<Counts> counts;
        int Counts::* field;
    };

    std::set<std::string> _files;
    std::vector<std::function<void()>> _pending;
};

}  // namespace ondavel::test
