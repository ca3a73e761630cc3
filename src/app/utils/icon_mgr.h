#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace ondavel {

class Texture;

// Keeps icon textures loaded while they are wanted, by icon name ("gold" is "icon/gold.png"), through the engine's
// texture cache.
class IconMgr {
public:
    IconMgr();
    ~IconMgr();
    IconMgr(const IconMgr&) = delete;
    IconMgr& operator=(const IconMgr&) = delete;

    // The icon's path ("icon/" + path + ".png"), its texture loaded and held from the first call on. A missing image
    // is logged by the texture cache and held by nobody; its path comes back all the same.
    std::string get(std::string_view path);
    // Lets go of the icon; the texture cache drops it too when nobody else holds it.
    void remove(std::string_view path);
    // Lets go of every icon that nobody but the texture cache and this holds, and drops it from the texture cache.
    void removeUnused();
    size_t size() const { return _held.size(); }

private:
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> _held;
};

}  // namespace ondavel
