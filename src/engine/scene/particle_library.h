#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace ondavel {

struct ParticleConfig;

// The particle descriptions, by file name: each file is read once and shared by every system made from it.
class ParticleLibrary {
public:
    // Maps a file name to the path of the file, or to nothing when there is none.
    using Resolver = std::function<std::optional<std::string>(std::string_view name)>;

    ParticleLibrary();
    ~ParticleLibrary();
    ParticleLibrary(const ParticleLibrary&) = delete;
    ParticleLibrary& operator=(const ParticleLibrary&) = delete;

    // Until one is set, a name is taken as the path itself.
    void setResolver(Resolver resolver);
    // The description in the file `name`. A missing or bad file logs one error line and gives nothing.
    std::shared_ptr<const ParticleConfig> find(std::string_view name);
    // Forgets what was read, so that replaced files are read afresh.
    void clear() { _cache.clear(); }

private:
    Resolver _resolver;
    std::unordered_map<std::string, std::shared_ptr<const ParticleConfig>> _cache;
};

}  // namespace ondavel
