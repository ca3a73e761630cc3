#include "app/utils/icon_mgr.h"

#include "app/utils/res_path.h"
#include "engine/engine.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"

namespace ondavel {
namespace {

std::string fullPath(std::string_view path) {
    return resPath::getIcon(path) + ".png";
}

// Drops the icon from the texture cache when nobody holds it but the cache and the one reference `texture` is.
// True when nobody else held it.
bool dropIfUnused(const std::string& full, const std::shared_ptr<Texture>& texture) {
    auto& textures = engine().textures();
    const bool cached = textures.find(full) == texture;
    if (texture.use_count() - (cached ? 1 : 0) > 1) return false;
    if (cached) textures.remove(full);
    return true;
}

}  // namespace

IconMgr::IconMgr() = default;
IconMgr::~IconMgr() = default;

std::string IconMgr::get(std::string_view path) {
    std::string full = fullPath(path);
    if (!_held.contains(full)) {
        if (auto texture = engine().textures().get(full)) _held.emplace(full, std::move(texture));
    }
    return full;
}

void IconMgr::remove(std::string_view path) {
    auto it = _held.find(fullPath(path));
    if (it == _held.end()) return;
    const std::string full = it->first;
    const std::shared_ptr<Texture> texture = std::move(it->second);
    _held.erase(it);
    dropIfUnused(full, texture);
}

void IconMgr::removeUnused() {
    for (auto it = _held.begin(); it != _held.end();) {
        if (dropIfUnused(it->first, it->second)) {
            it = _held.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace ondavel
