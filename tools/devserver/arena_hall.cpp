/*
 * Keeps the arena rooms in `_rooms` and moves roles through them. create() and join() leave any
 * waiting room and charge the fee in seat(); a full room goes to begin(), and settle() drops it
 * once no human in it is still to enter or give up. tick() removes disconnected players from
 * waiting rooms and adds robots over time. Adding or erasing a room can invalidate Room pointers
 * and references, so code that goes on after such a step keeps the id instead.
 */
#include "devserver/arena_hall.h"

#include <algorithm>
#include <array>
#include <set>

#include "app/errors/catch_fish_error.h"
#include "app/errors/game_error.h"
#include "app/messages/m_catch_fish.h"
#include "app/messages/m_role.h"
#include "config/arena_config.h"
#include "devserver/game_client.h"
#include "devserver/role_record.h"
#include "devserver/roles.h"
#include "devserver/server_state.h"
#include "engine/core/log.h"
#include "engine/text/utf8.h"
#include "proto/catch_fish.pb.h"

namespace ondavel {
namespace {

constexpr std::array<const char*, 6> ROBOT_NAMES{"飞鱼", "蓝鲸", "海星", "旗鱼", "海豚", "金枪"};

// Clients get the mark in place of the password, so they learn that there is one but not what it
// is. With `gone`, the room goes out without players.
void describe(const ArenaHall::Room& room, catch_fish::ArenaRoom& out, bool gone) {
    out.set_room_id(room.id);
    out.set_type(room.type);
    out.set_level(room.level);
    if (!room.password.empty()) out.set_password(ArenaHall::PASSWORD_MARK);
    out.set_is_began(room.began);
    if (gone) return;
    for (const ArenaHall::Member& member : room.members) {
        catch_fish::ArenaPlayer& player = *out.add_players();
        player.set_pos(member.pos);
        player.set_avatar(member.avatar);
    }
}

bool human(const ArenaHall::Member& member) {
    return !member.robot;
}

}  // namespace

ArenaHall::ArenaHall(ServerState& state) : _state(state), _everyone([](const auto&) {}) {}

double ArenaHall::now() const {
    return static_cast<double>(_state.clock().epochMillis()) / 1000.0;
}

catch_fish::ArenaRoomList ArenaHall::list(const RoleRecord& role) const {
    catch_fish::ArenaRoomList out;
    for (const Room& room : _rooms) describe(room, *out.add_rooms(), false);
    if (const Room* own = roomOfRole(role.id)) out.set_my_room_id(own->id);
    return out;
}

ArenaHall::Room* ArenaHall::find(int32_t roomId) {
    auto it = std::find_if(_rooms.begin(), _rooms.end(), [&](const Room& r) { return r.id == roomId; });
    return it != _rooms.end() ? &*it : nullptr;
}

const ArenaHall::Room* ArenaHall::room(int32_t roomId) const {
    return const_cast<ArenaHall*>(this)->find(roomId);
}

// Finds the room that still holds the role: one that waits, or one that began and that the role
// has neither entered nor given up. After either, the role may join another room while the old one
// waits for its other players.
const ArenaHall::Room* ArenaHall::roomOfRole(int32_t roleId) const {
    for (const Room& room : _rooms)
        for (const Member& member : room.members)
            if (member.roleId == roleId && !member.robot && !member.entered && !member.gaveUp) return &room;
    return nullptr;
}

Reply<int32_t> ArenaHall::create(RoleRecord& role, const catch_fish::ArenaRequest& request) {
    if (!findArenaConfig(_state.table<ArenaConfig>(), request.type(), request.level()))
        return refuse(SystemError::argument);
    // Counts characters, not bytes: "海星" counts 2 though it takes 6 bytes in UTF-8.
    if (decodeUtf8(request.password()).size() > MAX_PASSWORD_LENGTH) return refuse(SystemError::argument);
    // A room that has begun can't be left by creating another; the role must enter it or give it
    // up first.
    if (const Room* own = roomOfRole(role.id); own && own->began) return refuse(CatchFishError::arenaBegan);
    Room fresh{.id = _nextRoomId, .type = request.type(), .level = request.level(), .password = request.password()};
    // The fee is checked before the old room is left, so that a refusal changes nothing.
    const ArenaConfig& row = *findArenaConfig(_state.table<ArenaConfig>(), fresh.type, fresh.level);
    const int64_t paidBack = [&] {
        const Room* own = roomOfRole(role.id);
        if (!own) return int64_t{0};
        for (const Member& m : own->members)
            if (m.roleId == role.id) return m.fee;
        return int64_t{0};
    }();
    const int64_t have = row.bet.goodsId == 1 ? role.gold : role.treasure;
    if (have + paidBack < row.bet.amount)
        return refuse(row.bet.goodsId == 1 ? GameError::goldNotEnough : GameError::treasureNotEnough);
    leaveWaiting(role);
    // The id is spent only here, past the refusals, so a refused request leaves no gap.
    ++_nextRoomId;
    _rooms.push_back(std::move(fresh));
    logInfo("role {} created arena room {}{}", role.id, _rooms.back().id,
            _rooms.back().password.empty() ? "" : " with a password");
    return seat(role, _rooms.back());
}

Reply<int32_t> ArenaHall::join(RoleRecord& role, const catch_fish::ArenaRequest& request) {
    Room* room = find(request.room_id());
    if (!room) return refuse(CatchFishError::arenaNotExist);
    if (const Room* own = roomOfRole(role.id)) {
        // Joining the room the role already sits in succeeds without a second fee.
        if (own->id == room->id) return room->id;
        if (own->began) return refuse(CatchFishError::arenaBegan);
    }
    if (room->began || room->members.size() >= SEATS) return refuse(CatchFishError::arenaFull);
    if (room->password != request.password()) return refuse(CatchFishError::arenaPasswordError);
    const ArenaConfig* row = findArenaConfig(_state.table<ArenaConfig>(), room->type, room->level);
    if (!row) return refuse(CatchFishError::arenaNotExist);
    const int64_t have = row->bet.goodsId == 1 ? role.gold : role.treasure;
    if (have < row->bet.amount)
        return refuse(row->bet.goodsId == 1 ? GameError::goldNotEnough : GameError::treasureNotEnough);
    const int32_t id = room->id;
    // This may erase the old room and shift the others, so `room` is looked up again by id; the
    // old pointer could now point at another room.
    leaveWaiting(role);
    room = find(id);
    return seat(role, *room);
}

// Puts the role on a free seat and takes the fee. Callers must have checked the config row, the
// balance and that a seat is free: nothing is refused here. A full room begins at once; otherwise
// its new state is announced.
Reply<int32_t> ArenaHall::seat(RoleRecord& role, Room& room) {
    const ArenaConfig& row = *findArenaConfig(_state.table<ArenaConfig>(), room.type, room.level);
    std::set<int> taken;
    for (const Member& member : room.members) taken.insert(member.pos);
    // Takes the lowest free seat: with 1 and 3 taken, the next is 2.
    int pos = 1;
    while (taken.contains(pos)) ++pos;
    // The fee is kept with the member so that leaveWaiting() pays back the amount taken, not one
    // read anew from the config.
    room.members.push_back(
        {.roleId = role.id, .pos = pos, .avatar = role.avatar, .nickname = role.nickname, .fee = row.bet.amount});
    if (row.bet.goodsId == 1) {
        role.gold -= row.bet.amount;
    } else {
        role.treasure -= static_cast<int32_t>(row.bet.amount);
    }
    _everyone([&](GameClient& client) {
        if (client.role() != &role) return;
        if (row.bet.goodsId == 1) {
            client.push(M_Role::onGoldUpdate, role.gold);
        } else {
            client.push(M_Role::onTreasureUpdate, role.treasure);
        }
    });
    // Each human who sits down puts off the next robot.
    room.nextRobotAt = now() + ROBOT_JOIN_SECONDS;
    const int32_t id = room.id;
    if (room.members.size() >= SEATS) {
        begin(room);
    } else {
        tell(room);
    }
    return id;
}

// Takes the role out of the room it waits in and pays the fee back; does nothing when there is
// none. Begun rooms are passed over, so their fee stays spent. It stops at the first match, which
// is enough since create() and join() both call it before seating.
void ArenaHall::leaveWaiting(RoleRecord& role) {
    for (auto it = _rooms.begin(); it != _rooms.end(); ++it) {
        Room& room = *it;
        if (room.began) continue;
        auto member = std::find_if(room.members.begin(), room.members.end(),
                                   [&](const Member& m) { return m.roleId == role.id && !m.robot; });
        if (member == room.members.end()) continue;
        const ArenaConfig* row = findArenaConfig(_state.table<ArenaConfig>(), room.type, room.level);
        const bool paysGold = row && row->bet.goodsId == 1;
        if (paysGold) {
            role.gold += member->fee;
        } else {
            role.treasure += static_cast<int32_t>(member->fee);
        }
        _everyone([&](GameClient& client) {
            if (client.role() != &role) return;
            if (paysGold) {
                client.push(M_Role::onGoldUpdate, role.gold);
            } else {
                client.push(M_Role::onTreasureUpdate, role.treasure);
            }
        });
        room.members.erase(member);
        if (std::none_of(room.members.begin(), room.members.end(), human)) {
            // Announced before the erase, after which `room` must not be used. Robots alone don't
            // keep a room open.
            tell(room, true);
            _rooms.erase(it);
        } else {
            tell(room);
        }
        return;
    }
}

Reply<NoBody> ArenaHall::cancel(RoleRecord& role) {
    const Room* own = roomOfRole(role.id);
    if (!own) return refuse(CatchFishError::arenaNotJoined);
    if (own->began) return refuse(CatchFishError::arenaBegan);
    leaveWaiting(role);
    return NoBody{};
}

Reply<NoBody> ArenaHall::giveUp(RoleRecord& role, int32_t roomId) {
    Room* room = find(roomId);
    if (!room || roomOfRole(role.id) != room) return refuse(CatchFishError::arenaNotJoined);
    if (!room->began) {
        leaveWaiting(role);
        return NoBody{};
    }
    // A begun room gives no fee back. The member stays, marked, so that settle() no longer waits
    // for it.
    for (Member& member : room->members)
        if (member.roleId == role.id && !member.robot) member.gaveUp = true;
    logInfo("role {} gave up arena room {}", role.id, roomId);
    settle(*room);
    return NoBody{};
}

void ArenaHall::entered(int32_t roomId, int32_t roleId) {
    Room* room = find(roomId);
    if (!room) return;
    for (Member& member : room->members)
        if (member.roleId == roleId && !member.robot) member.entered = true;
    settle(*room);
}

// Drops a begun room once its humans have all entered or given up. `room` may no longer be valid
// on return, so callers must not touch it afterwards.
void ArenaHall::settle(Room& room) {
    if (!room.began) return;
    const bool waiting = std::any_of(room.members.begin(), room.members.end(),
                                     [](const Member& m) { return !m.robot && !m.entered && !m.gaveUp; });
    if (waiting) return;
    tell(room, true);
    // Copied because erase_if moves rooms over one another while it runs, and `room.id` could
    // change midway.
    const int32_t id = room.id;
    std::erase_if(_rooms, [&](const Room& r) { return r.id == id; });
}

// Does not check for a free seat, and needs a name left in ROBOT_NAMES; a human's nickname counts
// as taken too.
void ArenaHall::sitRobot(Room& room) {
    std::set<int> taken;
    for (const Member& member : room.members) taken.insert(member.pos);
    int pos = 1;
    while (taken.contains(pos)) ++pos;
    const int32_t id = _nextRobotId++;
    // Robots of one room go by different names.
    std::vector<const char*> free;
    for (const char* name : ROBOT_NAMES)
        if (std::none_of(room.members.begin(), room.members.end(), [&](const Member& m) { return m.nickname == name; }))
            free.push_back(name);
    room.members.push_back({.roleId = id,
                            .pos = pos,
                            .avatar = _state.random().between(1, Roles::avatarCount),
                            .nickname = free.at(static_cast<size_t>(_state.random().between(0, free.size() - 1))),
                            .robot = true});
    room.nextRobotAt = now() + ROBOT_JOIN_SECONDS;
}

// Fills the empty seats at once, without the wait between robots; begin() then announces the full
// room once. False when the room is unknown or has already begun.
bool ArenaHall::fill(int32_t roomId) {
    Room* room = find(roomId);
    if (!room || room->began) return false;
    while (room->members.size() < SEATS) sitRobot(*room);
    begin(*room);
    return true;
}

void ArenaHall::begin(Room& room) {
    // Set before tell(), so that the announcement already says the room began; after it, the
    // room's human players get the begin push.
    room.began = true;
    logInfo("arena room {} begins", room.id);
    tell(room);
    std::set<int32_t> players;
    for (const Member& member : room.members)
        if (!member.robot) players.insert(member.roleId);
    const int32_t id = room.id;
    _everyone([&](GameClient& client) {
        if (client.role() && players.contains(client.role()->id)) client.push(M_CatchFish::onArenaBegin, id);
    });
}

void ArenaHall::tell(const Room& room, bool gone) {
    catch_fish::ArenaRoom body;
    describe(room, body, gone);
    _everyone([&](GameClient& client) { client.push(M_CatchFish::onJoinArenaInfoUpdate, body); });
}

void ArenaHall::tick() {
    // Players whose connection closed leave the rooms that wait for them.
    std::set<int32_t> connected;
    _everyone([&](GameClient& client) { connected.insert(client.role()->id); });
    // Collected before anyone leaves, since leaveWaiting() erases members and rooms that the loop
    // below walks.
    std::vector<int32_t> gone;
    for (const Room& room : _rooms)
        if (!room.began)
            for (const Member& member : room.members)
                if (!member.robot && !connected.contains(member.roleId)) gone.push_back(member.roleId);
    for (int32_t roleId : gone)
        if (RoleRecord* role = _state.roles().find(roleId)) leaveWaiting(*role);

    const double at = now();
    for (size_t i = 0; i < _rooms.size(); ++i) {
        Room& room = _rooms[i];
        // sitRobot() sets the time for the next one, and a room is visited once here, so it gains
        // at most one robot a tick.
        if (room.began || at < room.nextRobotAt) continue;
        sitRobot(room);
        if (room.members.size() >= SEATS) {
            begin(room);
        } else {
            tell(room);
        }
    }
}

}  // namespace ondavel
