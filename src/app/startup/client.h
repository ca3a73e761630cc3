#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/startup/client_options.h"
#include "engine/core/lifetime.h"

namespace ondavel {

class App;
class Engine;
class GameScene;
class ViewBase;

// One run of the game client, set up in its start-up order: the engine on the search order (the writable folder
// first, the package last), the settings and texts, the message catalogue, the application with its view table,
// and the root scene, which shows the first screen at once. Construction throws a ProgramError that says what to
// fix when start-up fails; nothing is shown then. Needs a current GL context (the first screen's picture loads at
// once).
class Client {
public:
    explicit Client(ClientOptions options);
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    Engine& engine() { return *_engine; }
    App& app() { return *_app; }
    // The root view, there for the whole run.
    ViewBase& root() const;
    // The same when it is the game scene (a ProgramError when a tool's own root view stands there instead).
    GameScene& scene() const;
    // The writable folder.
    const std::filesystem::path& storagePath() const { return _storage; }

private:
    void start(ClientOptions options);
    // Takes the run down in the reverse order, also after a failed start.
    void shutDown();

    std::unique_ptr<Engine> _engine;
    std::unique_ptr<App> _app;
    std::filesystem::path _storage;
    // The labels' default font before this run set its own, given back at its end.
    std::optional<std::string> _previousFont;
    Ref<ViewBase> _root;
    Ref<GameScene> _scene;
};

}  // namespace ondavel
