/*
 * Keeps the room list and the own room's id, and turns server answers into events. Membership is
 * only that id: getJoinArena searches the list on each call, so the id may name a room the list
 * lacks. arenaBegan sets the countdown, and both a pushed room and a join into a full room lead to
 * it. Records, results, gold and rankings pass through as events without being stored.
 */
#include "app/models/arena/arena_model.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/engine.h"

namespace ondavel {

double ArenaModel::now() {
    return engine().clock().now();
}

void ArenaModel::setArenaList(std::vector<ArenaRoom> rooms, int32_t myRoomId) {
    _rooms = std::move(rooms);
    _myRoomId = myRoomId;
    dispatchEvent(EVENT_UPDATE_ARENA_LIST, ArenaListChange{.type = LIST_INIT});
}

void ArenaModel::updateArenaInfo(ArenaRoom room) {
    auto found =
        std::find_if(_rooms.begin(), _rooms.end(), [&](const ArenaRoom& r) { return r.roomId == room.roomId; });
    std::optional<ArenaListChange> change;
    if (found != _rooms.end() && room.players.empty()) {
        // The room is moved out before the erase makes the iterator invalid, so listeners still
        // receive its last state.
        change = ArenaListChange{.type = LIST_REMOVE, .data = std::move(*found)};
        _rooms.erase(found);
    } else if (found != _rooms.end()) {
        *found = room;
        // The list already holds the new state here, so listeners of the begin events find it; the
        // LIST_CHANGE event follows them.
        if (room.isBegan) arenaBegan(room.roomId);
        change = ArenaListChange{.type = LIST_CHANGE, .data = std::move(room)};
    } else if (!room.players.empty()) {
        _rooms.push_back(room);
        change = ArenaListChange{.type = LIST_ADD, .data = std::move(room)};
    }
    // An empty room the list did not know leaves no change, so only the join event below is sent.
    if (change) dispatchEvent(EVENT_UPDATE_ARENA_LIST, *change);
    dispatchEvent(EVENT_UPDATE_JOIN_NUM);
}

void ArenaModel::joinSuc(int32_t roomId) {
    _myRoomId = roomId;
    dispatchEvent(EVENT_JOIN_SUC);
    dispatchEvent(EVENT_UPDATE_JOIN_NUM);
    // Looked up after the dispatches, since the pointer goes into _rooms and a listener may change
    // that list.
    const ArenaRoom* own = getJoinArena();
    if (own && own->players.size() >= static_cast<size_t>(PLAYER_COUNT)) arenaBegan(own->roomId);
}

void ArenaModel::cancelJoinSuc() {
    _myRoomId = 0;
    dispatchEvent(EVENT_CANCEL_JOIN_SUC);
    dispatchEvent(EVENT_UPDATE_JOIN_NUM);
}

void ArenaModel::giveUpArena() {
    clearJoin();
    dispatchEvent(EVENT_UPDATE_JOIN_NUM);
}

void ArenaModel::arenaBegan(int32_t roomId) {
    // 0 stands for no room, so the second test keeps a signal for room 0 from starting a countdown
    // for a player who waits nowhere.
    if (roomId == _myRoomId && _myRoomId != 0) {
        _beginTime = now() + BEGIN_DELAY;
        _beginRoomId = roomId;
        dispatchEvent(EVENT_ARENA_BEGAN, roomId);
    }
    dispatchEvent(EVENT_OTHER_ARENA_BEGAN, roomId);
}

void ArenaModel::clearJoin() {
    _myRoomId = 0;
    _beginTime.reset();
    _beginRoomId.reset();
}

void ArenaModel::setDoingArena(DoingArena doing) {
    _doing = std::move(doing);
    // An answer without a room is stored too, but raises no event.
    if (isDoingArena()) dispatchEvent(EVENT_GET_DOING_ARENA);
}

const ArenaRoom* ArenaModel::getJoinArena() const {
    if (_myRoomId == 0) return nullptr;
    auto found = std::find_if(_rooms.begin(), _rooms.end(), [&](const ArenaRoom& r) { return r.roomId == _myRoomId; });
    return found != _rooms.end() ? &*found : nullptr;
}

void ArenaModel::setArenaRecord(const std::vector<ArenaRecordItem>& items) {
    dispatchEvent(EVENT_ARENA_RECORD_DATA, items);
}

void ArenaModel::arenaOver(const std::vector<ArenaOverItem>& items) {
    dispatchEvent(EVENT_ARENA_OVER, items);
}

void ArenaModel::updatePlayerState(const ArenaPlayerState& state) {
    dispatchEvent(EVENT_PLATER_STATE_UPDATE, state);
}

void ArenaModel::updateArenaGold(const ArenaGold& gold) {
    dispatchEvent(EVENT_UPDATE_ARENA_GOLD, gold);
}

void ArenaModel::setArenaDayRankInfo(const ArenaRankList& list) {
    dispatchEvent(EVENT_ARENA_RANK_DAY_DATA, list);
}

void ArenaModel::setArenaWeekRankInfo(const ArenaRankList& list) {
    dispatchEvent(EVENT_ARENA_RANK_WEEK_DATA, list);
}

void ArenaModel::setArenaRankAward(const std::vector<ArenaRankAwardItem>& items) {
    dispatchEvent(EVENT_ARENA_RANK_AWARD, items);
}

}  // namespace ondavel
