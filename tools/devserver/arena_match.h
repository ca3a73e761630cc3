#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "config/arena_config.h"
#include "devserver/arena_hall.h"
#include "devserver/fish_room.h"

namespace catch_fish {
class ArenaOver;
class DoingArena;
class RoomInfo;
}  // namespace catch_fish

namespace ondavel {

class GameClient;
class ServerState;
struct RoleRecord;

// One running match of a begun arena room: its fishing room in match mode with the room's four members seated
// (robots play their seats), each with the row's bullets. A player who never entered counts as playing until the
// hall lets him go; one whose connection closed is offline until he enters again and finds his seat as he left it.
class ArenaMatch {
public:
    // Seconds between the match's opening and its firing window, so that every player's scene is up.
    static constexpr double LEAD_SECONDS = 5;

    // Seats the hall room's members in `room`, which the match keeps.
    ArenaMatch(const ArenaHall::Room& hall, const ArenaConfig& row, std::unique_ptr<FishRoom> room,
               const std::vector<const RoleRecord*>& roles);
    ~ArenaMatch();
    ArenaMatch(const ArenaMatch&) = delete;
    ArenaMatch& operator=(const ArenaMatch&) = delete;

    int32_t id() const { return _id; }
    FishRoom& room() { return *_room; }
    // The role plays here (given up or not).
    bool seats(int32_t roleId) const;
    int stateOf(int32_t roleId) const;
    // The player takes, or takes again, his seat on `client`; the reply's room as he sees it.
    catch_fish::RoomInfo enter(const GameClient& client, const RoleRecord& role);
    // Offline players by the open connections, and players the hall let go without entering as given up.
    void follow(const std::set<uint64_t>& open, const ArenaHall& hall);
    // The time is out, or no one still playing has the bullets for a shot.
    bool isOver() const;
    // The seats by place: best score first, ties by seat.
    std::vector<const FishRoom::Seat*> places() const;
    // Tells everyone the places, pays the winner and records each player's result.
    void finish(ServerState& state, const ArenaHall::Everyone& everyone);
    void describe(catch_fish::DoingArena& out) const;

private:
    void setState(FishRoom::Seat& seat, int state);

    int32_t _id;
    ArenaConfig _row;
    std::unique_ptr<FishRoom> _room;
    std::set<int32_t> _entered;
};

}  // namespace ondavel
