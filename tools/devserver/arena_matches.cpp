/*
 * Holds the running matches under their hall room's id and moves them from opening to removal. The
 * first valid enter builds a match from the begun hall room, and later ones find it in the map.
 * Each tick compares the matches with the open connections and the hall, runs their rooms, then
 * finishes and erases those that are over. The hall is told of each player who entered, and at the
 * end of those who never came, so that it can let the room go.
 */
#include "devserver/arena_matches.h"

#include <utility>
#include <vector>

#include "app/errors/catch_fish_error.h"
#include "app/models/catch_fish/catch_fish_const.h"
#include "config/arena_config.h"
#include "devserver/arena_match.h"
#include "devserver/fish_room.h"
#include "devserver/fish_rooms.h"
#include "devserver/game_client.h"
#include "devserver/role_record.h"
#include "devserver/room_tables.h"
#include "devserver/server_state.h"
#include "engine/core/log.h"
#include "proto/catch_fish.pb.h"

namespace ondavel {

// Until setClients is called the walk over connections does nothing, so a tick before that finds
// none open instead of calling an empty function.
ArenaMatches::ArenaMatches(ServerState& state) : _state(state), _everyone([](const auto&) {}) {}

// Defined here because the header only forward-declares the types that its unique_ptr members
// destroy.
ArenaMatches::~ArenaMatches() = default;

RoomTables& ArenaMatches::tables() {
    // Built when the first match opens and shared by all later ones.
    if (!_tables) _tables = std::make_unique<RoomTables>(_state);
    return *_tables;
}

ArenaMatch* ArenaMatches::match(int32_t roomId) {
    auto it = _matches.find(roomId);
    return it == _matches.end() ? nullptr : it->second.get();
}

ArenaMatch* ArenaMatches::matchOf(int32_t roleId) const {
    for (const auto& [id, match] : _matches)
        if (match->seats(roleId)) return match.get();
    return nullptr;
}

FishRoom* ArenaMatches::roomOf(int32_t roleId) {
    ArenaMatch* found = matchOf(roleId);
    return found ? &found->room() : nullptr;
}

Reply<catch_fish::RoomInfo> ArenaMatches::enter(const GameClient& client, RoleRecord& role, int32_t roomId) {
    ArenaHall& hall = _state.arenaHall();
    ArenaMatch* running = match(roomId);
    // The hall is asked only when no match runs yet. A player returning after a lost connection
    // has already left the hall's list of those to come, and passes by his seat alone.
    if (!running) {
        const ArenaHall::Room* waited = hall.roomOfRole(role.id);
        if (!waited || waited->id != roomId) return refuse(CatchFishError::arenaNotExist);
        if (!waited->began) return refuse(CatchFishError::arenaNotJoined);
        const ArenaConfig* row = findArenaConfig(_state.table<ArenaConfig>(), waited->type, waited->level);
        if (!row) return refuse(CatchFishError::arenaNotExist);
        std::vector<const RoleRecord*> players;
        for (const ArenaHall::Member& member : waited->members)
            if (!member.robot) players.push_back(std::as_const(_state.roles()).find(member.roleId));
        // Looks the connection up by id at each send, so the room keeps no reference to a client
        // that may close.
        auto deliver = [this](uint64_t clientId, const std::function<void(GameClient&)>& send) {
            _everyone([&](GameClient& open) {
                if (open.id() == clientId) send(open);
            });
        };
        auto now = [this] { return static_cast<double>(_state.clock().epochMillis()) / 1000.0; };
        auto room =
            std::make_unique<FishRoom>(roomId, std::nullopt, now, deliver, tables(), _state.roles(), _state.random());
        logInfo("arena match {} opens", roomId);
        running = (_matches[roomId] = std::make_unique<ArenaMatch>(*waited, *row, std::move(room), players)).get();
    }
    // Needed for a match that was already running, where the hall checks above were skipped.
    if (!running->seats(role.id)) return refuse(CatchFishError::arenaNotJoined);
    if (running->stateOf(role.id) == CatchFishConst::GIVE_UP) return refuse(CatchFishError::arenaOver);
    _state.rooms().leaveRoom(role.id);
    catch_fish::RoomInfo info = running->enter(client, role);
    // Comes after the match has noted the player as entered, and may drop the hall room, so waited
    // must not be used from here on.
    hall.entered(roomId, role.id);
    return info;
}

catch_fish::DoingArena ArenaMatches::doing(const RoleRecord& role) const {
    catch_fish::DoingArena out;
    // A match the role gave up does not hide a begun hall room he is still to enter. With neither,
    // the reply stays empty.
    if (const ArenaMatch* running = matchOf(role.id); running && running->stateOf(role.id) != CatchFishConst::GIVE_UP) {
        running->describe(out);
        return out;
    }
    const ArenaHall::Room* waited = _state.arenaHall().roomOfRole(role.id);
    if (!waited || !waited->began) return out;
    out.set_room_id(waited->id);
    out.set_type(waited->type);
    out.set_level(waited->level);
    for (const ArenaHall::Member& member : waited->members) {
        catch_fish::ArenaPlayer& player = *out.add_players();
        player.set_pos(member.pos);
        player.set_avatar(member.avatar);
    }
    return out;
}

void ArenaMatches::endAll() {
    // Only marks the matches; the next tick finishes them the usual way, with places, prize and
    // records.
    for (const auto& [id, running] : _matches) _ending.insert(id);
}

void ArenaMatches::tick() {
    std::set<uint64_t> open;
    _everyone([&](GameClient& client) { open.insert(client.id()); });
    // Ids are collected first, as erasing from the map inside the loop would invalidate its
    // iterator.
    std::vector<int32_t> over;
    for (auto& [id, running] : _matches) {
        running->follow(open, _state.arenaHall());
        running->room().tick();
        if (running->isOver() || _ending.contains(id)) over.push_back(id);
    }
    for (int32_t id : over) {
        ArenaMatch& ended = *_matches.at(id);
        // A player who never came is done with the room too: the hall lets it go.
        for (const auto& [pos, seat] : ended.room().seats())
            if (!seat.robot) _state.arenaHall().entered(id, seat.roleId);
        ended.finish(_state, _everyone);
        // Destroys the match that ended refers to, so finish has to come before it.
        _matches.erase(id);
        _ending.erase(id);
    }
}

}  // namespace ondavel
