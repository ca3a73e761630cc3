#include "drive/drive.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "app/app.h"
#include "app/script/script.h"
#include "app/script/script_runner.h"
#include "app/startup/client.h"
#include "app/startup/search_order.h"
#include "app/views/game_scene.h"
#include "devserver/dev_server.h"
#include "drive/drive_host.h"
#include "engine/core/clock.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/platform/window.h"
#include "engine/render/image_file.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"
#include "lib/http/http_client.h"

namespace ondavel {
namespace {

// The longest real time a frame waits for the local server to answer a web request on a standing clock.
constexpr auto SETTLE_LIMIT = std::chrono::milliseconds(250);

double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The manual clock starts at the real date and time, so that `time` and the dates the client shows are today's.
std::shared_ptr<ManualClock> clockFromNow() {
    const SystemClock system;
    return std::make_shared<ManualClock>(system.epochMillis(), system.utcOffsetSeconds());
}

}  // namespace

Drive::Drive(DriveOptions options) {
    // No display is needed: the offscreen driver gives the same GL context and pixels, the dummy one silent audio.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    _window = std::make_unique<Window>(WindowOptions{.title = "ondavel-drive", .size = DESIGN_SIZE});
    _renderer = std::make_unique<Renderer>(DESIGN_SIZE);
    _clock = clockFromNow();
    if (options.serve) {
        _server = std::make_unique<DevServer>(
            DevServerOptions{
                .settingsFile = storagePath(options.dataDir) / "res" / "global.json",
                .resourceDir = options.packageRoot / "res",
                .seed = options.seed,
                .robots = options.robots,
            },
            *_clock);
        _server->start();
    }
    _client = std::make_unique<Client>(ClientOptions{
        .packageRoot = std::move(options.packageRoot),
        .dataDir = std::move(options.dataDir),
        .platform = options.platform,
        .clock = _clock,
        .seed = options.seed,
    });
}

Drive::~Drive() {
    // The client's textures go while their GL context is still there.
    _client.reset();
    _server.reset();
    _renderer.reset();
    _window.reset();
}

std::optional<std::string> Drive::play(Script script) {
    auto host = std::make_shared<DriveHost>(*this);
    // The developer script (F9) prints and shoots here too.
    _client->scene().setScriptHost(host);
    ScriptRunner runner(std::move(script), host);
    while (!runner.finished()) frame();
    if (runner.failure()) return runner.failure()->message();
    if (Log::errorCount() > 0) return "an error was logged (see above)";
    return std::nullopt;
}

void Drive::frame(double seconds, bool drawn) {
    if (_server)
        settle();
    else
        keepRealPace();
    _clock->advance(seconds);
    const auto start = std::chrono::steady_clock::now();
    guarded("frame", [&] { engine().step(seconds); });
    const double update = millisecondsSince(start);
    if (!drawn) return;
    guarded("drawing", [&] {
        draw();
        _window->swap();
    });
    _times.add(update, millisecondsSince(start));
}

// Servers elsewhere keep real time: a frame never starts before its time, so the clock never runs ahead of theirs.
void Drive::keepRealPace() {
    const auto now = std::chrono::steady_clock::now();
    if (_frameDue > now)
        std::this_thread::sleep_until(_frameDue);
    else
        _frameDue = now;
    _frameDue +=
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(FRAME_SECONDS));
}

// The clock stands still while a web exchange is in flight, as the local server answers it from threads of its own,
// which a busy machine may keep waiting; the game server's exchanges move on the frames' polls. Pictures decoded in
// the background are waited for too: on a busy machine a large one may otherwise take more frames than a wait
// allows, and a loading screen would seem to hang.
void Drive::settle() {
    const auto limit = std::chrono::steady_clock::now() + SETTLE_LIMIT;
    guarded("frame", [] { engine().textures().finishLoads(); });
    _server->poll();
    while (_client->app().http().pendingCount() > 0 && std::chrono::steady_clock::now() < limit) {
        guarded("frame", [&] { engine().step(0); });
        _server->poll();
        std::this_thread::yield();
    }
}

void Drive::draw() {
    const Size pixels = _window->drawableSize();
    _renderer->beginFrame(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    engine().render(*_renderer);
    _renderer->endFrame();
    _drawCalls = _renderer->stats().drawCalls;
}

bool Drive::shoot(const std::string& file) {
    draw();
    return savePng(_renderer->readPixels(), file);
}

}  // namespace ondavel
