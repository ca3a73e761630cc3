/*
 * Loads particle descriptions by name and keeps them for later callers. A name not yet in the
 * cache is turned into a path by the resolver, and the file's text goes through
 * `ParticleConfig::parse`.
 */
#include "engine/scene/particle_library.h"

#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/scene/particle_config.h"

namespace ondavel {

ParticleLibrary::ParticleLibrary()
    : _resolver([](std::string_view name) { return std::optional<std::string>(name); }) {}

ParticleLibrary::~ParticleLibrary() = default;

void ParticleLibrary::setResolver(Resolver resolver) {
    // The same name may now lead to another file, so old entries must go. Systems already made
    // hold their own reference and keep their description.
    _resolver = std::move(resolver);
    _cache.clear();
}

std::shared_ptr<const ParticleConfig> ParticleLibrary::find(std::string_view name) {
    if (auto it = _cache.find(std::string(name)); it != _cache.end()) return it->second;
    const std::optional<std::string> path = _resolver ? _resolver(name) : std::nullopt;
    std::ifstream in;
    if (path) in.open(*path, std::ios::binary);
    if (!in) {
        logError("ParticleSystem: no particle file \"{}\"", name);
        return nullptr;
    }
    std::ostringstream contents;
    contents << in.rdbuf();
    std::string why;
    auto config = ParticleConfig::parse(contents.str(), why);
    if (!config) {
        logError("ParticleSystem: bad particle file \"{}\": {}", name, why);
        return nullptr;
    }
    auto shared = std::make_shared<const ParticleConfig>(std::move(*config));
    // Reached on success only: a name that failed is tried and logged again at the next call.
    _cache.emplace(std::string(name), shared);
    return shared;
}

}  // namespace ondavel
