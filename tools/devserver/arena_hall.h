#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "devserver/game_reply.h"
#include "lib/session/message_handle.h"

namespace catch_fish {
class ArenaRequest;
class ArenaRoom;
class ArenaRoomList;
}  // namespace catch_fish

namespace ondavel {

class GameClient;
class ServerState;
struct RoleRecord;

// The arena's waiting rooms. A player creates or joins a room of a type and level and pays its fee in goods; while
// a player waits, robots take the empty seats one every ROBOT_JOIN_SECONDS. A room whose fourth seat is taken has
// begun: everyone hears of it, its players are told to start, and it stays listed until each of its players has
// entered the match or given it up. Everyone connected hears every change of a room; the lists never carry a
// password, only a mark that a room has one.
class ArenaHall {
public:
    // Every connection that plays a role.
    using Everyone = std::function<void(const std::function<void(GameClient&)>& fn)>;

    static constexpr int SEATS = 4;
    static constexpr double ROBOT_JOIN_SECONDS = 4;
    static constexpr size_t MAX_PASSWORD_LENGTH = 10;
    // What a room with a password shows in place of it.
    static constexpr const char* PASSWORD_MARK = "*";

    struct Member {
        int32_t roleId = 0;
        int pos = 0;
        int32_t avatar = 1;
        std::string nickname;
        bool robot = false;
        // What the player paid to join, paid back when he leaves a room that has not begun.
        int64_t fee = 0;
        // After the start: the player entered the match, or gave it up.
        bool entered = false;
        bool gaveUp = false;
    };
    struct Room {
        int32_t id = 0;
        int type = 0;
        int level = 0;
        std::string password;
        bool began = false;
        std::vector<Member> members;
        // Server clock seconds at which the next robot sits down.
        double nextRobotAt = 0;
    };

    explicit ArenaHall(ServerState& state);

    // How the hall reaches the connections.
    void setClients(Everyone everyone) { _everyone = std::move(everyone); }

    catch_fish::ArenaRoomList list(const RoleRecord& role) const;
    // Creating or joining leaves the room the role waits in, paid back, first.
    Reply<int32_t> create(RoleRecord& role, const catch_fish::ArenaRequest& request);
    Reply<int32_t> join(RoleRecord& role, const catch_fish::ArenaRequest& request);
    Reply<NoBody> cancel(RoleRecord& role);
    // In a begun room the fee is lost and the seat stays, marked; before the start it is a cancel.
    Reply<NoBody> giveUp(RoleRecord& role, int32_t roomId);
    // Seats robots whose time has come, and lets go of waiting players whose connection closed.
    void tick();

    // Robots take every empty seat of the room now (for scripts).
    bool fill(int32_t roomId);
    const Room* room(int32_t roomId) const;
    // The room the role waits in, or whose match he has neither entered nor given up.
    const Room* roomOfRole(int32_t roleId) const;
    // The role entered the begun room's match; the room leaves the list once no player is still to come.
    void entered(int32_t roomId, int32_t roleId);
    const std::vector<Room>& rooms() const { return _rooms; }

private:
    Room* find(int32_t roomId);
    Reply<int32_t> seat(RoleRecord& role, Room& room);
    // Takes the role out of the room it waits in, paying back the fee; an emptied room goes.
    void leaveWaiting(RoleRecord& role);
    void sitRobot(Room& room);
    void begin(Room& room);
    // Drops the room from the list when none of its players is still to enter.
    void settle(Room& room);
    void tell(const Room& room, bool gone = false);
    double now() const;

    ServerState& _state;
    Everyone _everyone;
    std::vector<Room> _rooms;
    int32_t _nextRoomId = 1;
    int32_t _nextRobotId = 900'000;
};

}  // namespace ondavel
