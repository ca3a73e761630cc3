#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/lifetime.h"

namespace ondavel {

class Texture;
struct Image;

// The engine's textures by path (`engine().textures()`). Holds one reference to each texture it loaded until
// `remove` or a purge that finds no other holder; whoever else holds one keeps it alive past that. Paths go through the
// resolver (the search paths) before they reach the disk. Loads premultiply. Uploads need the frame thread and a
// current GL context.
class TextureCache {
public:
    // Maps a path as named to a file on disk; nullopt when there is none.
    using Resolver = std::function<std::optional<std::string>(std::string_view)>;
    // Receives the texture, or nullptr when it could not be loaded.
    using Loaded = std::function<void(std::shared_ptr<Texture>)>;

    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Without one, a path is used as it is.
    void setResolver(Resolver resolver);
    std::optional<std::string> resolve(std::string_view path) const;

    // Files below `folder` ("icon", or "" for every file) are drawn at `scale` pixels per design unit unless their
    // loader gives a scale; the longest folder that holds a file wins, and without one a file is drawn at 1. The
    // frame index sets the scale of the folders of images that the asset builder makes.
    void setFolderScale(std::string_view folder, float scale);
    // The scale a file at `path` is drawn at when its loader gives none, by the folder scales set so far.
    float scaleFor(std::string_view path) const;
    // Called before a file is given its folder's scale until it returns true: the frame cache reads the folder scales
    // from the index then, so that a picture loaded before any frame is asked for still gets its scale.
    void setFolderScaleReader(std::function<bool()> read) { _readFolderScales = std::move(read); }

    // The texture at `path`, loaded now unless cached, with `scale` pixels per design unit (its folder's when none:
    // a picture from outside passes 1; a cached one keeps the scale it was loaded with). Nullptr, with one error
    // line, when it cannot be loaded.
    std::shared_ptr<Texture> get(std::string_view path, std::optional<float> scale = std::nullopt);
    // The cached texture, without loading.
    std::shared_ptr<Texture> find(std::string_view path) const;
    bool contains(std::string_view path) const { return find(path) != nullptr; }
    // Decodes `path` on a worker thread and hands the texture to `done` on the frame thread, from `poll`, unless
    // `owner` is gone by then. A failure calls `done` with nullptr after one error line. A cached texture comes at
    // the next poll too.
    void loadAsync(std::string_view path, const Lifetime& owner, Loaded done,
                   std::optional<float> scale = std::nullopt);
    // Drops the cache's reference.
    void remove(std::string_view path);
    void clear();
    // Drops every texture that nothing but the cache holds (no sprite, frame or owner keeps a reference): for a change
    // of scene, once the old scene's nodes are gone. Returns how many went; one asked for later is loaded anew.
    size_t purgeUnused();
    // Textures uploaded so far, loaded again after a purge or not: how often the disk and the driver were paid.
    size_t uploads() const { return _uploads; }
    size_t size() const { return _textures.size(); }
    // The pixel memory of the cached textures (four bytes a pixel), for the memory figures.
    size_t bytes() const;

    // Uploads what the worker has decoded and calls back; the engine calls it at the start of every frame.
    void poll();
    // Waits until every load asked for so far is decoded, then polls: for a loading screen's last step, and tests.
    void finishLoads();

private:
    struct Worker;
    std::shared_ptr<Texture> upload(const Image& image, float scale);
    float defaultScale(std::string_view path);

    Resolver _resolver;
    std::map<std::string, float, std::less<>> _folderScales;  // by folder, ending in '/' ("" for every file)
    std::function<bool()> _readFolderScales;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> _textures;
    std::unique_ptr<Worker> _worker;
    size_t _uploads = 0;
};

}  // namespace ondavel
