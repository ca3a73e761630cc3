#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string_view>

namespace ondavel {
class CatchFishView;
class Client;
class DevServer;
class ManualClock;
class Renderer;
class Window;
}  // namespace ondavel

namespace ondavel::bench {

// The real client and the local server from the built package under one root, in one process on one manual clock,
// offscreen at the design size, with a fresh data folder of their own: what the benches that play the game stand on.
// Nothing is stepped or drawn until the bench does it.
class LocalGame {
public:
    // `name` tells the data folder and the window of one bench from another's; the server seats `robots` robots.
    LocalGame(const std::filesystem::path& packageRoot, std::string_view name, std::shared_ptr<ManualClock> clock,
              int robots);
    ~LocalGame();
    LocalGame(const LocalGame&) = delete;
    LocalGame& operator=(const LocalGame&) = delete;

    ManualClock& clock() { return *_clock; }
    DevServer& server() { return *_server; }
    Window& window() { return *_window; }
    Renderer& renderer() { return *_renderer; }

    // Advances the clock by `seconds` and steps the engine by as much.
    void step(double seconds);
    // Draws the stage to the drawable, without presenting it.
    void render();
    // The clock stands still while a web exchange is in flight, as the local server answers it from threads of its
    // own: steps the engine by nothing until none is, or `limit` of real time has passed.
    void settle(std::chrono::milliseconds limit);

    // The fishing room's scene, when one is open.
    static CatchFishView* scene();

private:
    std::filesystem::path _dataDir;
    std::unique_ptr<Window> _window;
    std::unique_ptr<Renderer> _renderer;
    std::shared_ptr<ManualClock> _clock;
    std::unique_ptr<DevServer> _server;
    std::unique_ptr<Client> _client;
};

}  // namespace ondavel::bench
