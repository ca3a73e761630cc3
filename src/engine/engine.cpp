#include "engine/engine.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/audio/audio.h"
#include "engine/core/error.h"
#include "engine/core/open_url.h"
#include "engine/io/file_system.h"
#include "engine/platform/absent_host.h"
#include "engine/platform/stand_in_text_input.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/node.h"
#include "engine/scene/particle_library.h"
#include "engine/text/font_library.h"
#include "engine/ui/key_dispatcher.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/touch_dispatcher.h"

namespace ondavel {
namespace {

// Blocks from this size on are mapped on their own.
[[maybe_unused]] constexpr int kMappedBlockBytes = 256 * 1024;

Engine* gEngine = nullptr;

}  // namespace

// The nodes whose actions are stepped each frame, in the order they first ran one.
struct Engine::ActionTicker {
    std::vector<Ref<Node>> nodes;
    std::vector<Ref<Node>> added;
    bool walking = false;

    void track(Node& node) {
        for (const auto& r : nodes)
            if (r.get() == &node) return;
        for (const auto& r : added)
            if (r.get() == &node) return;
        (walking ? added : nodes).emplace_back(node);
    }

    void step(double dt) {
        walking = true;
        for (const auto& ref : nodes) {
            Node* node = ref.get();
            if (node && node->isRunning()) node->stepActions(dt);
        }
        walking = false;
        // Off-stage nodes keep their actions but leave the list; they come back when they enter again.
        std::erase_if(nodes, [](const Ref<Node>& r) { return !r || !r->isRunning() || !r->hasActions(); });
        nodes.insert(nodes.end(), added.begin(), added.end());
        added.clear();
    }
};

Engine::Engine(EngineOptions options)
    : _clock(options.clock ? std::move(options.clock) : std::make_shared<SystemClock>()),
      _random(options.seed),
      _platform(options.platform),
      _designSize(options.designSize),
      _textures(std::make_unique<TextureCache>()),
      _frames(std::make_unique<SpriteFrameCache>(*_textures)),
      _keys(std::make_unique<KeyDispatcher>()),
      _fonts(std::make_unique<FontLibrary>()),
      _files(std::make_unique<FileSystem>()),
      _actions(std::make_unique<ActionTicker>()),
      _particles(std::make_unique<ParticleLibrary>()),
      _layouts(std::make_unique<LayoutLoader>()),
      _textInput(std::make_unique<StandInTextInput>()),
      _host(std::make_unique<AbsentHost>()) {
    require(gEngine == nullptr, "Engine: only one engine may exist at a time");
#if defined(__GLIBC__)
    // Decoded pictures are large and short-lived: once uploaded they go. The C library would raise its threshold for
    // mapping big blocks after the first such free and keep the later ones in its heaps, which then hold the memory of
    // every picture decoded; a fixed threshold hands each one back to the system when it is freed.
    mallopt(M_MMAP_THRESHOLD, kMappedBlockBytes);
#endif
    gEngine = this;
    _stage = std::make_unique<Node>();
    _stage->setName("stage");
    _stage->setSize(_designSize);
    _touches = std::make_unique<TouchDispatcher>(*_stage, _keys.get());
    auto resolver = [this](std::string_view name) { return resolve(name); };
    _textures->setResolver(resolver);
    _fonts->setResolver(resolver);
    _particles->setResolver(resolver);
    _stage->enterAsRoot();
}

Engine::~Engine() {
    _stage->exitAsRoot();
    _stage.reset();
    _graveyard.clear();
    _dropped.clear();
    _touches.reset();
    _fonts.reset();
    _frames.reset();
    _textures.reset();
    _audio.reset();
    gEngine = nullptr;
}

std::optional<std::string> Engine::resolve(std::string_view name) const {
    if (name.empty()) return std::nullopt;
    if (name.front() == '/') return std::string(name);
    return _files->fullPath(name);
}

Audio& Engine::audio() {
    if (!_audio) _audio = std::make_unique<Audio>([this](std::string_view name) { return resolve(name); });
    return *_audio;
}

bool Engine::exists() {
    return gEngine != nullptr;
}

Engine& engine() {
    if (!gEngine) throw ProgramError("engine() - no engine is running");
    return *gEngine;
}

void Engine::step(double dt) {
    ++_frame;
    _textures->poll();
    _scheduler.update(dt);
    _actions->step(dt);
    endFrame();
    if (_frames->runAskedPurge()) {
#if defined(__GLIBC__)
        // The old scene's nodes and pictures are freed by now, but the allocator keeps freed memory up to its trim
        // threshold (see Renderer) and in each thread's arena: a scene change is rare enough to hand it all back.
        malloc_trim(0);
#endif
    }
}

void Engine::render(Renderer& renderer) {
    _stage->visit(renderer, Mat3(1.0F), 255, colors::white);
}

void Engine::bury(std::unique_ptr<Node> node) {
    _graveyard.push_back(std::move(node));
}

void Engine::endFrame() {
    // Destroying a node may bury others (a destructor that removes a sibling); keep going until none are left.
    while (!_graveyard.empty() || !_dropped.empty()) {
        auto dead = std::move(_graveyard);
        dead.clear();
        auto dropped = std::move(_dropped);
        dropped.clear();
    }
}

void Engine::setTextInput(std::unique_ptr<TextInputHost> host) {
    _textInput = host ? std::move(host) : std::make_unique<StandInTextInput>();
}

bool Engine::openUrl(std::string_view url) {
    return _urlOpener ? _urlOpener(url) : ondavel::openUrl(url);
}

void Engine::setHost(std::unique_ptr<NativeHost> host) {
    _host = host ? std::move(host) : std::make_unique<AbsentHost>();
}

void Engine::tickActions(Node& node) {
    _actions->track(node);
}

}  // namespace ondavel
