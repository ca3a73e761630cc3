#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "app/ctrls/ctrl_base.h"
#include "app/models/arena/arena_model.h"

namespace ondavel {

// The arena's requests and pushes. Made when the login asks for a running match, it lives for the whole login,
// across room changes, so its push listeners hear every room's membership and every match.
class ArenaCtrl : public Ctrl<ArenaModel> {
public:
    static constexpr std::string_view KEY = "arena";

    // What create and join send. `roomId` is unused by create; an empty password is an open room.
    struct RoomRequest {
        int32_t roomId = 0;
        int type = 0;
        int level = 0;
        std::string password;
    };

    // Listens to the room list's and the match's pushes on the current session.
    ArenaCtrl();

    // virtual for the gallery's stand-in.
    virtual void getArenaList();
    void createArena(const RoomRequest& room);
    void joinArena(const RoomRequest& room);
    // The server knows the room; nothing is sent with the request.
    void cancelJoinArena();
    // Answered with the match's room: the own room is forgotten, every window but the marquee closes and the arena
    // scene replaces the fishing scene.
    void enterArena(int32_t roomId);
    // virtual for the gallery's stand-in, as the three ranking requests.
    virtual void getArenaResults();
    void getDoingArena();
    // `callback` runs after the model took the give-up, and only on success, which also lets go of the match's held
    // pushes, dropping them.
    void giveUpArena(int32_t roomId, std::function<void()> callback = {});
    virtual void getArenaDayInfo();
    virtual void getArenaWeekInfo();
    virtual void getAwardInfo();

    // Holds the match's pushes (its end, the players' states, the bullets) in the session from the start countdown
    // until the match's scene exists; holding twice holds once.
    void freezeEvents();
    // Replays them in that order, each message's in arrival order.
    void unfreezeEvents();
};

}  // namespace ondavel
