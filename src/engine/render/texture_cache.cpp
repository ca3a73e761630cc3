/*
 * Keeps loaded textures in a map by path and fills it along two routes. `get` resolves, decodes
 * and uploads within the call, while `loadAsync` queues a request for a worker thread that only
 * decodes, leaving the upload and the callbacks to `poll`. The mutex guards the queue, the decoded
 * results and the two flags; the texture map and the waiter lists are used without it, which holds
 * as long as they stay on the frame thread.
 */
#include "engine/render/texture_cache.h"

#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include <SDL.h>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/render/image_file.h"
#include "engine/render/texture.h"

namespace ondavel {
namespace {

// File and scale are settled before queueing, so the worker never calls the resolver or reads the
// folder scales.
struct Request {
    std::string key;
    std::optional<std::string> file;  // none: the resolver found nothing
    float scale;
};

struct Decoded {
    std::string key;
    float scale;
    std::optional<Image> image;
    std::string error;
};

// One per `loadAsync` call: several may share a key, and then they share a single decode.
struct Waiter {
    std::string key;
    LifeToken owner;
    TextureCache::Loaded done;
    std::shared_ptr<Texture> texture;  // set once known
};

}  // namespace

// Decodes on its own thread; everything else of it is touched on the frame thread only.
struct TextureCache::Worker {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<Request> queue;
    std::vector<Decoded> decoded;
    // Set from taking a request until its result is stored. An empty queue alone would look
    // finished while the last decode still runs.
    bool busy = false;
    bool stopping = false;
    // Declared after the mutex, the conditions, the queue and the flags, since members are
    // initialised in this order and the thread uses those at once.
    std::thread thread;

    std::vector<Waiter> waiting;  // for a decode in flight
    std::vector<Waiter> ready;    // known already, called at the next poll

    Worker()
        : thread([this] {
              run();
              // SDL keeps its error text per thread; a thread SDL did not start must free it itself.
              SDL_TLSCleanup();
          }) {}
    ~Worker() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        // Waits for a decode under way; requests still queued are dropped, as `run` tests
        // `stopping` before it takes one.
        thread.join();
    }

    void push(Request request) {
        {
            std::lock_guard lock(mutex);
            queue.push_back(std::move(request));
        }
        wake.notify_one();
    }

    // A key keeps its waiters from the request until `poll` handles the result, so this list
    // answers without the lock.
    bool inFlight(std::string_view key) const {
        for (const auto& w : waiting)
            if (w.key == key) return true;
        return false;
    }

    void run() {
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return stopping || !queue.empty(); });
            if (stopping) return;
            Request request = std::move(queue.front());
            queue.pop_front();
            busy = true;
            // Decoding runs unlocked, so the frame thread can push and poll meanwhile.
            lock.unlock();
            Decoded result{request.key, request.scale, std::nullopt, {}};
            if (request.file)
                result.image = loadImage(*request.file, result.error);
            else
                result.error = "not found";
            lock.lock();
            decoded.push_back(std::move(result));
            busy = false;
            if (queue.empty()) idle.notify_all();
        }
    }
};

TextureCache::TextureCache() = default;

std::shared_ptr<Texture> TextureCache::upload(const Image& image, float scale) {
    ++_uploads;
    return Texture::fromPixels(image.width, image.height, image.rgba.data(), scale);
}

TextureCache::~TextureCache() = default;

void TextureCache::setResolver(Resolver resolver) {
    _resolver = std::move(resolver);
}

std::optional<std::string> TextureCache::resolve(std::string_view path) const {
    if (!_resolver) return std::string(path);
    return _resolver(path);
}

void TextureCache::setFolderScale(std::string_view folder, float scale) {
    require(std::isfinite(scale) && scale > 0, "TextureCache::setFolderScale() - the scale must be positive");
    std::string key(folder);
    // The slash keeps "icon" from matching "icons/a.png". An empty folder stays empty and so is a
    // prefix of every path.
    if (!key.empty() && key.back() != '/') key += '/';
    _folderScales[key] = scale;
}

float TextureCache::scaleFor(std::string_view path) const {
    size_t longest = 0;
    float scale = 1;
    for (const auto& [folder, folderScale] : _folderScales) {
        // With "ui/" at 2 and "ui/big/" at 4, "ui/big/a.png" gets 4. The `>=` lets the empty
        // folder, of length 0, count as a match.
        if (path.starts_with(folder) && folder.size() >= longest) {
            longest = folder.size();
            scale = folderScale;
        }
    }
    return scale;
}

float TextureCache::defaultScale(std::string_view path) {
    // A reader that returns false is kept and asked again at the next default scale.
    if (_readFolderScales && _readFolderScales()) _readFolderScales = nullptr;
    return scaleFor(path);
}

// Failures are not remembered: each further call for a missing file looks for it and logs again.
std::shared_ptr<Texture> TextureCache::get(std::string_view path, std::optional<float> scale) {
    if (auto cached = find(path)) return cached;
    const auto file = resolve(path);
    if (!file) {
        logError("TextureCache: cannot load '{}': not found", path);
        return nullptr;
    }
    std::string error;
    const auto image = loadImage(*file, error);
    if (!image) {
        logError("TextureCache: cannot load '{}': {}", path, error);
        return nullptr;
    }
    auto texture = upload(*image, scale ? *scale : defaultScale(path));
    _textures.emplace(std::string(path), texture);
    return texture;
}

std::shared_ptr<Texture> TextureCache::find(std::string_view path) const {
    auto it = _textures.find(path);
    return it == _textures.end() ? nullptr : it->second;
}

void TextureCache::loadAsync(std::string_view path, const Lifetime& owner, Loaded done, std::optional<float> scale) {
    require(done != nullptr, "TextureCache::loadAsync() - no callback");
    if (!_worker) _worker = std::make_unique<Worker>();
    Waiter waiter{std::string(path), owner.token(), std::move(done), find(path)};
    if (waiter.texture) {
        _worker->ready.push_back(std::move(waiter));
        return;
    }
    // Asked before this waiter joins the list, or it would find itself and no request would be
    // pushed. A call that joins a decode in flight gets the scale of the request that started it.
    const bool decoding = _worker->inFlight(path);
    _worker->waiting.push_back(std::move(waiter));
    if (!decoding) _worker->push({std::string(path), resolve(path), scale ? *scale : defaultScale(path)});
}

size_t TextureCache::bytes() const {
    constexpr size_t kBytesPerPixel = 4;
    size_t total = 0;
    for (const auto& [path, texture] : _textures)
        if (texture)
            total += static_cast<size_t>(texture->pixelWidth()) * static_cast<size_t>(texture->pixelHeight()) *
                     kBytesPerPixel;
    return total;
}

void TextureCache::remove(std::string_view path) {
    auto it = _textures.find(path);
    if (it != _textures.end()) _textures.erase(it);
}

void TextureCache::clear() {
    _textures.clear();
}

size_t TextureCache::purgeUnused() {
    // A count of 1 is the map's own reference. A texture held by a waiter in `ready` has at least
    // 2 and stays.
    return std::erase_if(_textures, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void TextureCache::poll() {
    if (!_worker) return;
    std::vector<Decoded> decoded;
    {
        std::lock_guard lock(_worker->mutex);
        // The swap keeps the lock short; uploads and callbacks run after it is released.
        decoded.swap(_worker->decoded);
    }
    // Moved out first, so that a callback asking for a cached path adds to the next poll's list
    // and not to the one being walked.
    std::vector<Waiter> calls = std::move(_worker->ready);
    _worker->ready.clear();
    for (auto& result : decoded) {
        // A synchronous get may have loaded it meanwhile.
        auto texture = find(result.key);
        if (!texture && result.image) {
            texture = upload(*result.image, result.scale);
            _textures.emplace(result.key, texture);
        } else if (!texture) {
            logError("TextureCache: cannot load '{}': {}", result.key, result.error);
        }
        auto& waiting = _worker->waiting;
        for (auto it = waiting.begin(); it != waiting.end();) {
            if (it->key != result.key) {
                ++it;
                continue;
            }
            // Taking out all waiters of this key also ends its flight, so after a failure a later
            // `loadAsync` decodes again.
            it->texture = texture;
            calls.push_back(std::move(*it));
            it = waiting.erase(it);
        }
    }
    // Callbacks may load, remove or destroy owners; everything they touch is settled by now.
    for (auto& call : calls)
        if (call.owner.alive()) guarded("texture loaded", [&] { call.done(call.texture); });
}

void TextureCache::finishLoads() {
    if (!_worker) return;
    {
        std::unique_lock lock(_worker->mutex);
        _worker->idle.wait(lock, [this] { return _worker->queue.empty() && !_worker->busy; });
    }
    // `poll` locks the same mutex, which is not recursive, so the wait's lock must be released by
    // now.
    poll();
}

}  // namespace ondavel
