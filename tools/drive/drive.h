#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "drive/frame_times.h"
#include "engine/core/platform.h"

namespace ondavel {

class Client;
class DevServer;
class ManualClock;
class Renderer;
class Script;
class Window;

struct DriveOptions {
    std::filesystem::path packageRoot;
    std::filesystem::path dataDir;
    Platform platform = Platform::windows;
    uint64_t seed = 1;
    // Runs the local server in this process, on the same manual clock, over loopback sockets; its settings go into
    // the writable folder, where the client reads them.
    bool serve = false;
    // Robots on the empty seats of the local server's public rooms.
    int robots = 0;
};

// The real client without a display: an offscreen window, the manual clock, and frames of 1/60 s played one at a
// time, each stepped and drawn as the game does it. With the local server in the same process they follow one
// another at once; without it, at most at the real pace, as the servers it talks to keep real time.
class Drive {
public:
    static constexpr double FRAME_SECONDS = 1.0 / 60;

    // Starts the client; a ProgramError that says what to fix when it cannot.
    explicit Drive(DriveOptions options);
    ~Drive();
    Drive(const Drive&) = delete;
    Drive& operator=(const Drive&) = delete;

    // Plays `script` to its end. The failing line, or the error that was logged, when it did not pass.
    std::optional<std::string> play(Script script);

    // Draws the stage as the window would show it and writes it to `file` as a PNG.
    bool shoot(const std::string& file);
    // Plays one frame: the local server's turn, the engine's step by `seconds` and, unless left out, the drawing.
    void frame(double seconds = FRAME_SECONDS, bool drawn = true);
    const FrameTimes& times() const { return _times; }
    // The local server of --serve; none without it.
    DevServer* server() const { return _server.get(); }
    int lastDrawCalls() const { return _drawCalls; }

private:
    void settle();
    void keepRealPace();
    void draw();

    std::unique_ptr<Window> _window;
    std::unique_ptr<Renderer> _renderer;
    std::shared_ptr<ManualClock> _clock;
    std::unique_ptr<DevServer> _server;
    std::chrono::steady_clock::time_point _frameDue;
    std::unique_ptr<Client> _client;
    FrameTimes _times;
    int _drawCalls = 0;
};

}  // namespace ondavel
