/*
 * Builds a whole game in one process: window, renderer, local server, then client, all running on
 * the caller's manual clock. Time moves only through `step`, which advances the clock and the
 * engine together. `settle` runs the engine without moving the clock until web requests are
 * answered.
 */
#include "bench/local_game.h"

#include <cstdlib>
#include <thread>
#include <utility>

#include <fmt/format.h>
#include <unistd.h>

#include "app/app.h"
#include "app/ctrls/game_ctrl.h"
#include "app/startup/client.h"
#include "app/startup/search_order.h"
#include "app/views/catch_fish/catch_fish_view.h"
#include "devserver/dev_server.h"
#include "engine/core/clock.h"
#include "engine/core/error.h"
#include "engine/engine.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "lib/http/http_client.h"

namespace ondavel::bench {
namespace {

constexpr Size kDesignSize{1024, 576};

}  // namespace

LocalGame::LocalGame(const std::filesystem::path& packageRoot, std::string_view name,
                     std::shared_ptr<ManualClock> clock, int robots)
    : _dataDir(std::filesystem::temp_directory_path() / fmt::format("ondavel-{}-bench-{}", name, ::getpid())),
      _clock(std::move(clock)) {
    // A folder left behind under the same name and process id would carry old state into this run.
    std::filesystem::remove_all(_dataDir);
    std::filesystem::create_directories(_dataDir);
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    _window = std::make_unique<Window>(WindowOptions{.title = fmt::format("ondavel-{}", name), .size = kDesignSize});
    _renderer = std::make_unique<Renderer>(kDesignSize);
    _server = std::make_unique<DevServer>(
        DevServerOptions{
            .settingsFile = storagePath(_dataDir) / "res" / "global.json",
            .resourceDir = packageRoot / "res",
            .seed = 1,
            .robots = robots,
        },
        *_clock);
    // The server is started before the client is built, so it is there for the client's first
    // request.
    _server->start();
    _client = std::make_unique<Client>(ClientOptions{
        .packageRoot = packageRoot,
        .dataDir = _dataDir,
        .clock = _clock,
        .seed = 1,
    });
}

LocalGame::~LocalGame() {
    // The client's textures go while their GL context is still there.
    _client.reset();
    _server.reset();
    _renderer.reset();
    _window.reset();
    // The error_code overload reports a failure here instead of throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_dataDir, ignored);
}

void LocalGame::step(double seconds) {
    // The clock moves first, so code that reads it during the engine step sees the new frame's
    // time.
    _clock->advance(seconds);
    guarded("frame", [&] { engine().step(seconds); });
}

void LocalGame::render() {
    const Size pixels = _window->drawableSize();
    _renderer->beginFrame(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    guarded("drawing", [&] { engine().render(*_renderer); });
    _renderer->endFrame();
}

void LocalGame::settle(std::chrono::milliseconds limit) {
    // The limit is measured on the steady clock, because the manual clock does not move in this
    // loop and would never reach it.
    const auto until = std::chrono::steady_clock::now() + limit;
    _server->poll();
    while (_client->app().http().pendingCount() > 0 && std::chrono::steady_clock::now() < until) {
        // A step of zero seconds still lets the engine run its frame work, but no game time
        // passes.
        guarded("frame", [&] { engine().step(0); });
        _server->poll();
        std::this_thread::yield();
    }
}

// Null when there is no such view or it is of another type.
CatchFishView* LocalGame::scene() {
    return dynamic_cast<CatchFishView*>(ctrls().get<GameCtrl>().getCatchFishView());
}

}  // namespace ondavel::bench
