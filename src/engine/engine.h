#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/platform.h"
#include "engine/core/random.h"
#include "engine/core/scheduler.h"
#include "engine/core/types.h"

namespace ondavel {

class Audio;
class FileSystem;
class FontLibrary;
class KeyDispatcher;
class LayoutLoader;
class NativeHost;
class Node;
class ParticleLibrary;
class Renderer;
class SpriteFrameCache;
class TextInputHost;
class TextureCache;
class TouchDispatcher;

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
    // The fonts that labels are set in.
    FontLibrary& fonts() { return *_fonts; }
    // The search paths and the writable folder. Textures, fonts, particles and sounds are found through them.
    FileSystem& files() { return *_files; }
    // Where `name` is on disk: an absolute path as it is, else the first match on the search paths.
    std::optional<std::string> resolve(std::string_view name) const;
    // Music and sound effects; the device opens on first use, and without one everything is silent.
    Audio& audio();
    // Particle descriptions by file name.
    ParticleLibrary& particles() { return *_particles; }
    // Builds node trees from compiled layouts.
    LayoutLoader& layouts() { return *_layouts; }

    // The running root: everything on the stage hangs below it.
    Node& stage() { return *_stage; }
    // Where the window's touches and keys go.
    TouchDispatcher& touches() { return *_touches; }
    KeyDispatcher& keys() { return *_keys; }

    // Text entry and the clipboard: the window's while one is open, else a stand-in that remembers what it was told.
    TextInputHost& textInput() { return *_textInput; }
    // Installs `host`; none puts the stand-in back.
    void setTextInput(std::unique_ptr<TextInputHost> host);
    // The host application around the game and its channel SDK: none on the desktops, where every call fails, until
    // start-up installs one. Installing none puts the absent host back.
    NativeHost& host() { return *_host; }
    void setHost(std::unique_ptr<NativeHost> host);

    // Opens a link in the system's browser without waiting for it; false when it cannot. The desktop's opener
    // (engine/core/open_url.h) unless another is set, so that a test or a host may take the links instead.
    using UrlOpener = std::function<bool(std::string_view url)>;
    bool openUrl(std::string_view url);
    // None puts the desktop's opener back.
    void setUrlOpener(UrlOpener opener) { _urlOpener = std::move(opener); }

    // Asks the frame loop to end once the current frame is over (the player left the game).
    void quit() { _quitting = true; }
    bool quitting() const { return _quitting; }

    // Advances one frame by `dt` seconds: textures loaded in the background, timers, node updates and actions, then
    // the end of the frame, when the nodes removed during it are destroyed.
    void step(double dt);
    // Draws the stage.
    void render(Renderer& renderer);
    // Keeps a removed node alive until the end of the frame.
    void bury(std::unique_ptr<Node> node);
    // Keeps anything dropped (a controller, a session) alive until the end of the frame, so that the handler that
    // dropped it may finish.
    template <class T>
    void drop(std::unique_ptr<T> object) {
        if (object) _dropped.push_back(std::shared_ptr<void>(std::move(object)));
    }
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
    std::unique_ptr<KeyDispatcher> _keys;
    std::unique_ptr<TouchDispatcher> _touches;
    std::unique_ptr<FontLibrary> _fonts;
    std::unique_ptr<FileSystem> _files;
    std::unique_ptr<Audio> _audio;
    std::unique_ptr<Node> _stage;
    std::vector<std::unique_ptr<Node>> _graveyard;
    std::vector<std::shared_ptr<void>> _dropped;
    struct ActionTicker;
    std::unique_ptr<ActionTicker> _actions;
    std::unique_ptr<ParticleLibrary> _particles;
    std::unique_ptr<LayoutLoader> _layouts;
    std::unique_ptr<TextInputHost> _textInput;
    std::unique_ptr<NativeHost> _host;
    UrlOpener _urlOpener;
    uint64_t _frame = 0;
    bool _quitting = false;
};

// The engine of this run. Throws a ProgramError when there is none.
Engine& engine();

}  // namespace ondavel
