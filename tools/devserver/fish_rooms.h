#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "devserver/fish_room.h"
#include "devserver/game_reply.h"

namespace catch_fish {
class CreateVipRoom;
class EnterVipRoom;
class RoomInfo;
class VipRoomList;
}  // namespace catch_fish

namespace ondavel {

class GameClient;
class RoomTables;
class ServerState;
struct RoleRecord;

// Every fishing room of the run: public rooms of up to four players, which robots fill to `robots` a room, and
// private rooms with a password and a lowest cannon level. A player sits in one room at a time; a closed connection
// leaves its seat at the next tick, and an empty room goes.
class FishRooms {
public:
    using ForEachClient = std::function<void(const std::function<void(GameClient&)>&)>;
    // What the client's create panel shows as the price.
    static constexpr int64_t CREATE_VIP_ROOM_COST = 10000;

    FishRooms(ServerState& state, int robots);
    ~FishRooms();
    FishRooms(const FishRooms&) = delete;
    FishRooms& operator=(const FishRooms&) = delete;

    // How the rooms reach the open connections.
    void setClients(ForEachClient forEachClient) { _forEachClient = std::move(forEachClient); }
    // How the rooms announce their big catches on the banner.
    void setAnnounce(FishRoom::Announce announce) { _announce = std::move(announce); }

    Reply<catch_fish::RoomInfo> enter(const GameClient& client, const RoleRecord& role);
    // A private room costs its creator CREATE_VIP_ROOM_COST gold, told by a balance push before the reply.
    Reply<catch_fish::RoomInfo> createVip(GameClient& client, RoleRecord& role, const catch_fish::CreateVipRoom& info);
    Reply<catch_fish::RoomInfo> enterVip(const GameClient& client, const RoleRecord& role,
                                         const catch_fish::EnterVipRoom& info);
    catch_fish::VipRoomList vipRooms() const;
    // The room the role sits in, if any: one of these, else his arena match's.
    FishRoom* roomOf(int32_t roleId);
    // Where the arena's matches seat a role, so that the room's requests reach a match too.
    void setMatchRooms(std::function<FishRoom*(int32_t roleId)> find) { _matchRoomOf = std::move(find); }
    // The role leaves his fishing room (for a match).
    void leaveRoom(int32_t roleId);
    // Moves every room on, and lets go of the seats of closed connections.
    void tick();

    // For scripts that play the room's effects: the next player to enter a public room sits on `seat` when it is
    // free; every room starts a tide, a freeze (unless frozen already) or a board-wide bomb.
    void seatNext(int seat) { _nextSeat = seat; }
    void startTide();
    void freeze();
    void dropBomb();

private:
    FishRoom& open(std::optional<FishRoom::Privacy> privacy);
    Reply<catch_fish::RoomInfo> seatIn(FishRoom& room, const GameClient& client, const RoleRecord& role);
    void leave(int32_t roleId);
    FishRoom* ownRoomOf(int32_t roleId);
    void tellTotal();
    int32_t firstRobotId(const FishRoom& room) const;
    RoomTables& tables();

    ServerState& _state;
    int _robots;
    ForEachClient _forEachClient;
    FishRoom::Announce _announce;
    std::unique_ptr<RoomTables> _tables;
    std::map<int32_t, std::unique_ptr<FishRoom>> _rooms;
    std::map<int32_t, int32_t> _roomOfRole;
    int32_t _nextRoomId = 1;
    int _toldTotal = -1;
    std::optional<int> _nextSeat;
    std::function<FishRoom*(int32_t)> _matchRoomOf;
};

}  // namespace ondavel
