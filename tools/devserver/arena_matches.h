#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>

#include "devserver/arena_hall.h"
#include "devserver/game_reply.h"

namespace catch_fish {
class DoingArena;
class RoomInfo;
}  // namespace catch_fish

namespace ondavel {

class ArenaMatch;
class FishRoom;
class GameClient;
class RoomTables;
class ServerState;
struct RoleRecord;

// The arena's running matches. The first player to enter a begun room of the hall opens its match; the others
// enter the same one; a match ends when its time is out or no one can fire, and then it is gone.
class ArenaMatches {
public:
    explicit ArenaMatches(ServerState& state);
    ~ArenaMatches();
    ArenaMatches(const ArenaMatches&) = delete;
    ArenaMatches& operator=(const ArenaMatches&) = delete;

    // How the matches reach the connections that play a role.
    void setClients(ArenaHall::Everyone everyone) { _everyone = std::move(everyone); }

    // Seats the role in the match of hall room `roomId` (again, after a lost connection): the match's room leaves
    // his fishing room.
    Reply<catch_fish::RoomInfo> enter(const GameClient& client, RoleRecord& role, int32_t roomId);
    // The match the role plays and has not seen end, else the begun hall room he is still to enter.
    catch_fish::DoingArena doing(const RoleRecord& role) const;
    // The match's room the role sits in, given up or not; null outside a match.
    FishRoom* roomOf(int32_t roleId);
    ArenaMatch* match(int32_t roomId);
    ArenaMatch* matchOf(int32_t roleId) const;
    // Ends every running match at the next tick (for scripts and tests).
    void endAll();
    // Moves every match on and ends those that are over.
    void tick();

private:
    RoomTables& tables();

    ServerState& _state;
    ArenaHall::Everyone _everyone;
    std::unique_ptr<RoomTables> _tables;
    std::map<int32_t, std::unique_ptr<ArenaMatch>> _matches;
    std::set<int32_t> _ending;
};

}  // namespace ondavel
