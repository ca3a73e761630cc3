#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/script/script.h"
#include "engine/core/lifetime.h"
#include "engine/core/types.h"

namespace ondavel {

class RoomBoard;
class ScriptHost;

// Plays a script on the running client through real touches, keys and text, a command at a time across the
// engine's frames: `run`, `wait`, `gone` and the release of a tap let frames pass, the rest take effect at once.
// It starts at the next frame and stops at the end, at the first line that fails, or at the first error logged
// while it plays (a programming error fails the script). It plays from a timer it owns: dropping it stops it.
class ScriptRunner {
public:
    struct Failure {
        int line;
        std::string text;
        std::string reason;
        // "line 3: wait LOGIN_VIEW 2: LOGIN_VIEW did not open within 2 s"
        std::string message() const;
    };

    ScriptRunner(Script script, std::shared_ptr<ScriptHost> host);
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    // Called once when it finishes, with the failure if a line failed.
    void whenFinished(std::function<void(const std::optional<Failure>&)> done) { _done = std::move(done); }
    // Ends it here, as if it had run to its end.
    void stop() { finish(); }

    // True once the last line has run or a line has failed.
    bool finished() const { return _finished; }
    const std::optional<Failure>& failure() const { return _failure; }

    const Lifetime& lifetime() const { return _lifetime; }

private:
    struct Playing;

    void frame();
    // Plays the current line; true when it is over.
    bool play(const Script::Line& line);
    void fail(const Script::Line& line, std::string reason);
    void finish();

    Script _script;
    std::shared_ptr<ScriptHost> _host;
    size_t _next = 0;
    std::unique_ptr<Playing> _playing;
    std::optional<Vec2> _pressed;
    // What the fishing room shows, watched every frame when the script writes boards.
    std::unique_ptr<RoomBoard> _board;
    // How many requests of each message a `server await` has taken.
    std::map<std::string, int> _awaited;
    // The numbers that `note` took, by node path.
    std::map<std::string, int64_t> _noted;
    int _errorsBefore;
    bool _finished = false;
    std::optional<Failure> _failure;
    std::function<void(const std::optional<Failure>&)> _done;
    Lifetime _lifetime;
};

}  // namespace ondavel
