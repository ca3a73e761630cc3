#include "engine/engine.h"

#include "engine/core/error.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/node.h"

namespace ondavel {
namespace {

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
      _actions(std::make_unique<ActionTicker>()) {
    require(gEngine == nullptr, "Engine: only one engine may exist at a time");
    gEngine = this;
    _stage = std::make_unique<Node>();
    _stage->setName("stage");
    _stage->setSize(_designSize);
    _stage->enterAsRoot();
}

Engine::~Engine() {
    _stage->exitAsRoot();
    _stage.reset();
    _graveyard.clear();
    _frames.reset();
    _textures.reset();
    gEngine = nullptr;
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
}

void Engine::render(Renderer& renderer) {
    _stage->visit(renderer, Mat3(1.0F), 255, colors::white);
}

void Engine::bury(std::unique_ptr<Node> node) {
    _graveyard.push_back(std::move(node));
}

void Engine::endFrame() {
    // Destroying a node may bury others (a destructor that removes a sibling); keep going until none are left.
    while (!_graveyard.empty()) {
        auto dead = std::move(_graveyard);
        dead.clear();
    }
}

void Engine::tickActions(Node& node) {
    _actions->track(node);
}

}  // namespace ondavel
