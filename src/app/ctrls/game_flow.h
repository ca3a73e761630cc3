#pragma once

#include <cstdint>

namespace ondavel {

// What the login and the native bridge ask of the game flow: the hand-over after a game-server login, and the ways
// back out. The game-flow controller makes itself reachable through App::setGameFlow.
class GameFlow {
public:
    virtual ~GameFlow() = default;

    // The game server accepted the login of the role `roleId` (existing, or created during this login).
    virtual void authSuccess(int32_t roleId) = 0;
    // After a lost connection: back to the login or update screen, on the next frame.
    virtual void relogin() = 0;
    // Leaves the room and the server, back to the login screen (a channel logout).
    virtual void exitRoom() = 0;
    // Ends the game, on the next frame.
    virtual void exitGame() = 0;
};

}  // namespace ondavel
