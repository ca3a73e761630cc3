#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/types.h"

namespace ondavel {

class Drive;
class Node;

struct MonkeyOptions {
    int events = 3000;
    uint64_t seed = 1;
};

// A player who taps and types at random: taps (most on the shown controls, some anywhere), drags, Escape, Back and
// Return, random text in the edit boxes and time passing, across logins and rooms. On the login screen it logs in
// (one of a few accounts of its seed), now and then it goes back to the login screen by the room's switch, and
// where it has stood too long it backs out by the close buttons. It stops at the first finding: an error logged, a
// screen it cannot back out of, a login that does not arrive, a frame that stops the clock or draws nothing. At the
// end it goes back to the login screen from wherever it is, logs in, enters a room and fires, and that must work.
class Monkey {
public:
    static constexpr double FRAME_SECONDS = 1.0 / 60;

    Monkey(Drive& drive, MonkeyOptions options);

    // Plays the events; the finding, with the seed and the last events, when there is one.
    std::optional<std::string> run();

private:
    struct Heartbeat;
    struct Target {
        Vec2 at;
        std::string path;
    };

    void event();
    void tap(const Target& target, int holdFrames);
    void drag();
    void key();
    void typeText();
    void passTime();
    void typeInto(Node& box, const std::string& text);

    // Logs in by the login road from wherever the login screens stand; a finding when it does not arrive.
    void logIn(const std::string& account);
    // Closes the windows by their close buttons and Escape until none but the room's (or the login road's) is open;
    // a finding when they stay.
    void backOut();
    // From anywhere to the login screen: the windows closed, then the room's switch; a finding when it stays away.
    void toLoginScreen();
    // Logs a fresh account in, fires, and checks that the local server heard the shot.
    void playAgain();

    void frames(int count);
    void frame(double seconds = FRAME_SECONDS);
    void check(bool drawn);
    std::vector<Target> targets();
    // The front-most window above the room or the login road; none when only they are shown.
    Node* topWindow() const;
    std::string openWindows() const;
    bool onLoginRoad() const;
    std::string randomText();
    Vec2 anywhere();
    std::string account();
    void note(std::string what);
    [[noreturn]] void finding(const std::string& what);

    Drive& _drive;
    MonkeyOptions _options;
    std::mt19937_64 _random;
    int _event = 0;
    uint64_t _frames = 0;
    int _logins = 0;
    int _errorsBefore = 0;
    uint64_t _lastFrame = 0;
    double _lastTime = 0;
    int _blankFrames = 0;
    // The windows open and for how many events they have stood so.
    std::string _windows;
    int _sameWindowsFor = 0;
    double _drawnMs = 0;
    double _stepMs = 0;
    int _drawnFrames = 0;
    int _stepFrames = 0;
    std::deque<std::string> _lastEvents;
    std::weak_ptr<Heartbeat> _heartbeat;
};

}  // namespace ondavel
