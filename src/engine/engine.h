#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/platform.h"
#include "engine/core/random.h"
#include "engine/core/scheduler.h"
#include "engine/core/types.h"

namespace ondavel {

class Node;
class Renderer;
class SpriteFrameCache;
class TextureCache;

struct EngineOptions {
    // The clock to run on; none means the system clock.
    std::shared_ptr<Clock> clock;
    uint64_t seed = 1;
    Platform platform = Platform::windows;
    Size designSize{1024, 576};
};

// The engine's services for one run: time, chance, platform, the scheduler, the stage and the end-of-frame
// graveyard. One exists at a time and is reached through `engine()`; a test may build and destroy many in turn.
class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static bool exists();

    Clock& clock() { return *_clock; }
    Random& random() { return _random; }
    Platform platform() const { return _platform; }
    void setPlatform(Platform platform) { _platform = platform; }
    Scheduler& scheduler() { return _scheduler; }
    Size designSize() const { return _designSize; }
    // Frames stepped so far.
    uint64_t frame() const { return _frame; }

    TextureCache& textures() { return *_textures; }
    SpriteFrameCache& frames() { return *_frames; }

    // The running root: everything on the stage hangs below it.
    Node& stage() { return *_stage; }

    // Advances one frame by `dt` seconds: textures loaded in the background, timers, node updates and actions, then
    // the end of the frame, when the nodes removed during it are destroyed.
    void step(double dt);
    // Draws the stage.
    void render(Renderer& renderer);
    // Keeps a removed node alive until the end of the frame.
    void bury(std::unique_ptr<Node> node);
    // Destroys the removed nodes now; `step` does it at the end of each frame.
    void endFrame();
    // Asks for `node`'s actions to be stepped every frame while it is on the stage.
    void tickActions(Node& node);

private:
    std::shared_ptr<Clock> _clock;
    Random _random;
    Platform _platform;
    Size _designSize;
    Scheduler _scheduler;
    std::unique_ptr<TextureCache> _textures;
    std::unique_ptr<SpriteFrameCache> _frames;
    std::unique_ptr<Node> _stage;
    std::vector<std::unique_ptr<Node>> _graveyard;
    struct ActionTicker;
    std::unique_ptr<ActionTicker> _actions;
    uint64_t _frame = 0;
};

// The engine of this run. Throws a ProgramError when there is none.
Engine& engine();

}  // namespace ondavel
