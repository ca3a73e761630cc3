/*
 * Places players in fishing rooms, opens and closes those rooms, and passes their pushes to open
 * connections. The three ways in (enter, createVip, enterVip) make their own checks, give up the
 * old seat through leave and end in seatIn, which seats the role and builds the reply. _rooms owns
 * the rooms and _roomOfRole maps a seated role to a room id, so the two must change together.
 * leave does not tell the new player total, so a caller can do that once after all its changes.
 */
#include "devserver/fish_rooms.h"

#include <set>
#include <utility>

#include "app/errors/catch_fish_error.h"
#include "app/errors/game_error.h"
#include "app/messages/m_catch_fish.h"
#include "app/messages/m_role.h"
#include "app/models/catch_fish/create_vip_room_info.h"
#include "devserver/game_client.h"
#include "devserver/role_record.h"
#include "devserver/room_tables.h"
#include "devserver/server_state.h"
#include "engine/text/utf8.h"
#include "proto/catch_fish.pb.h"

namespace ondavel {
namespace {

// Robot role ids lie far above every player's: each room has its own four.
constexpr int32_t ROBOT_IDS = 1'900'000'000;

}  // namespace

FishRooms::FishRooms(ServerState& state, int robots) : _state(state), _robots(robots) {}

// Defined here, where RoomTables is a complete type: the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
FishRooms::~FishRooms() = default;

// Built on first use and shared by the rooms. _tables is declared before _rooms, so the rooms,
// which hold a reference to it, are destroyed first.
RoomTables& FishRooms::tables() {
    if (!_tables) _tables = std::make_unique<RoomTables>(_state);
    return *_tables;
}

// Room 1 starts at 1'900'000'004 and room 2 at 1'900'000'008, so the ranges of four do not
// overlap.
int32_t FishRooms::firstRobotId(const FishRoom& room) const {
    return ROBOT_IDS + room.id() * FishRoom::SEAT_COUNT;
}

FishRoom& FishRooms::open(std::optional<FishRoom::Privacy> privacy) {
    const int32_t id = _nextRoomId++;
    // A room knows only a connection's id, so each push scans the open connections for it and
    // sends nothing when it has gone. _forEachClient is read at call time, so setClients also
    // reaches rooms already open.
    auto deliver = [this](uint64_t clientId, const std::function<void(GameClient&)>& send) {
        if (!_forEachClient) return;
        _forEachClient([&](GameClient& client) {
            if (client.id() == clientId) send(client);
        });
    };
    auto now = [this] { return static_cast<double>(_state.clock().epochMillis()) / 1000.0; };
    auto& room = *(_rooms[id] = std::make_unique<FishRoom>(id, std::move(privacy), now, deliver, tables(),
                                                           _state.roles(), _state.random()));
    room.setAnnounce([this](const std::string& nickname, const std::string& fish, int32_t multiple) {
        if (_announce) _announce(nickname, fish, multiple);
    });
    return room;
}

FishRoom* FishRooms::ownRoomOf(int32_t roleId) {
    auto it = _roomOfRole.find(roleId);
    if (it == _roomOfRole.end()) return nullptr;
    auto room = _rooms.find(it->second);
    return room == _rooms.end() ? nullptr : room->second.get();
}

FishRoom* FishRooms::roomOf(int32_t roleId) {
    if (FishRoom* room = ownRoomOf(roleId)) return room;
    return _matchRoomOf ? _matchRoomOf(roleId) : nullptr;
}

void FishRooms::leaveRoom(int32_t roleId) {
    if (!_roomOfRole.contains(roleId)) return;
    leave(roleId);
    tellTotal();
}

void FishRooms::leave(int32_t roleId) {
    FishRoom* room = ownRoomOf(roleId);
    _roomOfRole.erase(roleId);
    if (!room) return;
    room->leave(roleId);
    // With no players left the room is destroyed, and the pointer must not be used afterwards. A
    // public room that stays open is topped up with robots for the freed seat.
    if (room->players() == 0)
        _rooms.erase(room->id());
    else if (!room->privacy())
        room->keepRobots(_robots, firstRobotId(*room));
}

Reply<catch_fish::RoomInfo> FishRooms::seatIn(FishRoom& room, const GameClient& client, const RoleRecord& role) {
    // Robots first, so that the player hears of none of them but in the reply.
    if (!room.privacy()) room.keepRobots(_robots, firstRobotId(room));
    // std::exchange clears _nextSeat as it reads it, so the wish serves one public entry; a
    // private entry leaves it waiting.
    const std::optional<int> wanted = room.privacy() ? std::nullopt : std::exchange(_nextSeat, std::nullopt);
    if (!room.seat(client, role, wanted)) return refuse(CatchFishError::roomFull);
    _roomOfRole[role.id] = room.id();
    // Comes before the reply is filled, because the reply copies _toldTotal.
    tellTotal();
    catch_fish::RoomInfo info;
    room.describe(info);
    info.set_total_player_count(_toldTotal);
    return info;
}

Reply<catch_fish::RoomInfo> FishRooms::enter(const GameClient& client, const RoleRecord& role) {
    // The old seat goes first, so a player alone in a public room closes it and then gets a place
    // in another room or a new one.
    leave(role.id);
    for (auto& [id, room] : _rooms)
        if (!room->privacy() && room->players() < FishRoom::SEAT_COUNT) return seatIn(*room, client, role);
    return seatIn(open(std::nullopt), client, role);
}

Reply<catch_fish::RoomInfo> FishRooms::createVip(GameClient& client, RoleRecord& role,
                                                 const catch_fish::CreateVipRoom& info) {
    const std::string& password = info.password();
    // The limit applies to decoded characters, not to UTF-8 bytes.
    if (decodeUtf8(password).size() > CreateVipRoomInfo::MAX_PASSWORD_LENGTH || info.min_gun_level() < 0)
        return refuse(SystemError::argument);
    if (role.gunLevel < info.min_gun_level()) return refuse(CatchFishError::gunLevelTooLow);
    // Every check comes before the charge, so that a refusal changes nothing.
    if (role.gold < CREATE_VIP_ROOM_COST) return refuse(GameError::goldNotEnough);
    role.gold -= CREATE_VIP_ROOM_COST;
    client.push(M_Role::onGoldUpdate, role.gold);
    leave(role.id);
    return seatIn(open(FishRoom::Privacy{.password = password, .minGunLevel = info.min_gun_level()}), client, role);
}

Reply<catch_fish::RoomInfo> FishRooms::enterVip(const GameClient& client, const RoleRecord& role,
                                                const catch_fish::EnterVipRoom& info) {
    auto found = _rooms.find(info.room_id());
    if (found == _rooms.end() || !found->second->privacy()) return refuse(CatchFishError::vipRoomNotExist);
    FishRoom& room = *found->second;
    if (room.privacy()->password != info.password()) return refuse(CatchFishError::vipRoomPasswordError);
    if (role.gunLevel < room.privacy()->minGunLevel) return refuse(CatchFishError::gunLevelTooLow);
    // A role already seated here may enter a full room again, since leave frees his own seat
    // first.
    if (room.players() >= FishRoom::SEAT_COUNT && !room.seatOf(role.id)) return refuse(CatchFishError::roomFull);
    leave(role.id);
    // Leaving may have closed the room, when the player sat in it alone.
    if (!_rooms.contains(info.room_id())) return refuse(CatchFishError::vipRoomNotExist);
    return seatIn(room, client, role);
}

catch_fish::VipRoomList FishRooms::vipRooms() const {
    catch_fish::VipRoomList list;
    for (const auto& [id, room] : _rooms) {
        if (!room->privacy()) continue;
        auto& entry = *list.add_rooms();
        entry.set_room_id(id);
        entry.set_min_gun_level(room->privacy()->minGunLevel);
        entry.set_has_password(!room->privacy()->password.empty());
        for (const auto& [pos, seat] : room->seats()) {
            auto& player = *entry.add_players();
            player.set_pos(pos);
            player.set_avatar(seat.avatar);
        }
    }
    return list;
}

// Counts public rooms only and pushes only a changed number. _toldTotal starts at -1, so even a
// first total of 0 counts as a change; rooms with 3 and 1 players give 4, and a repeat call then
// sends nothing.
void FishRooms::tellTotal() {
    int total = 0;
    for (const auto& [id, room] : _rooms)
        if (!room->privacy()) total += room->players();
    if (total == _toldTotal) return;
    _toldTotal = total;
    for (auto& [id, room] : _rooms)
        if (!room->privacy()) room->pushAll(M_CatchFish::onTotalPlayerUpdate, total);
}

void FishRooms::startTide() {
    for (auto& [id, room] : _rooms) room->startTide();
}

void FishRooms::freeze() {
    for (auto& [id, room] : _rooms)
        if (!room->frozen()) room->freeze();
}

void FishRooms::dropBomb() {
    for (auto& [id, room] : _rooms) room->dropBomb();
}

void FishRooms::tick() {
    std::set<uint64_t> open;
    if (_forEachClient) _forEachClient([&](GameClient& client) { open.insert(client.id()); });
    // Roles are collected first because leave erases seats and whole rooms, which would break the
    // loops over them.
    std::vector<int32_t> gone;
    for (const auto& [id, room] : _rooms)
        for (const auto& [pos, seat] : room->seats())
            if (!seat.robot && !open.contains(seat.clientId)) gone.push_back(seat.roleId);
    for (int32_t roleId : gone) leave(roleId);
    if (!gone.empty()) tellTotal();
    for (auto& [id, room] : _rooms) room->tick();
}

}  // namespace ondavel
