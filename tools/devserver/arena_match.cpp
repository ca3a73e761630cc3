/*
 * Runs one arena match on top of a fishing room: it copies the hall's members into seats, keeps
 * their states current, decides when play is over, then ranks, pays and records. The room's seats
 * are the shared state, and _entered decides how a player is watched: by his connection once he
 * has come, by his place in the hall before that. The owner calls follow and isOver until the
 * match is over, then finish once, since each call of finish would pay the prize and add the
 * results again.
 */
#include "devserver/arena_match.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/messages/m_catch_fish.h"
#include "app/messages/m_role.h"
#include "app/models/catch_fish/catch_fish_const.h"
#include "devserver/game_client.h"
#include "devserver/role_record.h"
#include "devserver/roles.h"
#include "devserver/server_state.h"
#include "engine/core/log.h"
#include "proto/catch_fish.pb.h"

namespace ondavel {
namespace {

constexpr int GOLD = 1;

}  // namespace

ArenaMatch::ArenaMatch(const ArenaHall::Room& hall, const ArenaConfig& row, std::unique_ptr<FishRoom> room,
                       const std::vector<const RoleRecord*>& roles)
    : _id(hall.id), _row(row), _room(std::move(room)) {
    // Read through _room, as the parameter has already been moved from. The end is kept in
    // milliseconds of this same clock: a match opened at 100 s ends at (100 + 5 + FIRING_SECONDS)
    // * 1000.
    const double opens = _room->clock();
    _room->setMatch({.type = hall.type,
                     .level = hall.level,
                     .minGunLevel = row.minGunLevel,
                     .endMs = static_cast<int64_t>(
                         std::llround((opens + LEAD_SECONDS + FishRoom::MatchRules::FIRING_SECONDS) * 1000))});
    for (const ArenaHall::Member& member : hall.members) {
        // These gun values stay for robots and for players without a record. A member who gave up
        // before the match opened still gets a seat, already marked.
        FishRoom::Seat seat{.roleId = member.roleId,
                            .pos = member.pos,
                            .robot = member.robot,
                            .nickname = member.nickname,
                            .avatar = member.avatar,
                            .gunType = 1,
                            .gunLevel = row.minGunLevel,
                            .bullets = row.bullet,
                            .state = member.gaveUp ? CatchFishConst::GIVE_UP : CatchFishConst::NORMAL};
        // An entry may be null when the player's record was not found. The row's minimum only
        // raises a gun: with a minimum of 5, level 3 plays as 5 and level 8 stays 8.
        for (const RoleRecord* role : roles) {
            if (!role || role->id != member.roleId || member.robot) continue;
            seat.gunType = role->gun;
            seat.gunLevel = std::max(role->gunLevel, row.minGunLevel);
        }
        seat.toldGold = seat.bullets;
        _room->seatAt(std::move(seat));
    }
}

ArenaMatch::~ArenaMatch() = default;

bool ArenaMatch::seats(int32_t roleId) const {
    return std::any_of(_room->seats().begin(), _room->seats().end(),
                       [&](const auto& entry) { return entry.second.roleId == roleId && !entry.second.robot; });
}

int ArenaMatch::stateOf(int32_t roleId) const {
    // A role without a seat gets 0, so ask seats() first.
    for (const auto& [pos, seat] : _room->seats())
        if (seat.roleId == roleId) return seat.state;
    return 0;
}

void ArenaMatch::setState(FishRoom::Seat& seat, int state) {
    // An unchanged state is not pushed again, so a player who comes back to a NORMAL seat causes
    // no message.
    if (seat.state == state) return;
    seat.state = state;
    catch_fish::PlayerStateInfo told;
    told.set_role_id(seat.roleId);
    told.set_state(state);
    _room->pushAll(M_CatchFish::onPlayerStateUpdate, told, seat.roleId);
}

// The role must have a seat, as the pointer is used unchecked, and must not have given up, as the
// state is set back to NORMAL; ArenaMatches::enter refuses both cases beforehand.
catch_fish::RoomInfo ArenaMatch::enter(const GameClient& client, const RoleRecord& role) {
    FishRoom::Seat* seat = _room->seatOf(role.id);
    seat->clientId = client.id();
    seat->nickname = role.nickname;
    // From here on follow judges the player by his connection. This has to be done before the next
    // follow once the hall has let him go, or he would be taken for one who gave up.
    _entered.insert(role.id);
    setState(*seat, CatchFishConst::NORMAL);
    catch_fish::RoomInfo info;
    _room->describe(info);
    // Counts every seat, robots and given up ones included.
    info.set_total_player_count(static_cast<int32_t>(_room->seats().size()));
    info.set_room_id(_id);
    return info;
}

// Changes are gathered first and applied after the walk, so nothing is pushed while the seats are
// being iterated. A given up seat is skipped, so follow never revives it.
void ArenaMatch::follow(const std::set<uint64_t>& open, const ArenaHall& hall) {
    std::vector<std::pair<int32_t, int>> changes;
    for (const auto& [pos, seat] : _room->seats()) {
        if (seat.robot || seat.state == CatchFishConst::GIVE_UP) continue;
        if (_entered.contains(seat.roleId)) {
            // Only a NORMAL seat goes offline, so a closed connection is reported once and not at
            // every tick.
            if (seat.state == CatchFishConst::NORMAL && !open.contains(seat.clientId))
                changes.emplace_back(seat.roleId, CatchFishConst::OFFLINE);
        } else {
            const ArenaHall::Room* waited = hall.roomOfRole(seat.roleId);
            if (!waited || waited->id != _id) changes.emplace_back(seat.roleId, CatchFishConst::GIVE_UP);
        }
    }
    for (const auto& [roleId, state] : changes) {
        FishRoom::Seat* seat = _room->seatOf(roleId);
        if (state == CatchFishConst::OFFLINE) seat->clientId = 0;
        setState(*seat, state);
    }
}

bool ArenaMatch::isOver() const {
    if (_room->clock() * 1000 >= static_cast<double>(_room->match()->endMs)) return true;
    // A shot needs as many bullets as the gun's level: at level 10, 9 bullets no longer count.
    // Robots and offline players with enough bullets keep the match running.
    return std::none_of(_room->seats().begin(), _room->seats().end(), [](const auto& entry) {
        const FishRoom::Seat& seat = entry.second;
        return seat.state != CatchFishConst::GIVE_UP && seat.bullets >= seat.gunLevel;
    });
}

// The pointers lead into the room's seats and hold only while those seats stay in place. Scores of
// 50, 80 and 50 in seat order rank the second seat, then the first, then the third.
std::vector<const FishRoom::Seat*> ArenaMatch::places() const {
    std::vector<const FishRoom::Seat*> ranked;
    for (const auto& [pos, seat] : _room->seats()) ranked.push_back(&seat);
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const FishRoom::Seat* a, const FishRoom::Seat* b) { return a->score > b->score; });
    return ranked;
}

void ArenaMatch::finish(ServerState& state, const ArenaHall::Everyone& everyone) {
    catch_fish::ArenaOver over;
    const std::vector<const FishRoom::Seat*> ranked = places();
    // The row's first award goes to the winner; an award that is no goods (a cannon) is not paid here.
    const GoodsAward* first = _row.award.empty() ? nullptr : &_row.award.front();
    const int goodsId = first && first->goodsId ? *first->goodsId : 0;
    const int64_t prize = goodsId != 0 ? first->amount : 0;
    for (size_t i = 0; i < ranked.size(); ++i) {
        const FishRoom::Seat& seat = *ranked[i];
        const int rank = static_cast<int>(i) + 1;
        const int64_t award = rank == 1 ? prize : 0;
        catch_fish::ArenaOverItem& item = *over.add_items();
        item.set_rank(rank);
        item.set_score(seat.score);
        item.set_nickname(seat.nickname);
        // Points go by place, counted from 0 here, and places beyond the row's list get none.
        item.set_point(i < _row.points.size() ? _row.points[i] : 0);
        item.set_award(award);
        item.set_goods_id(award > 0 ? goodsId : 0);
        // A robot is shown with its place and award but has no record to pay, so a prize won by a
        // robot goes to nobody.
        if (seat.robot) continue;
        RoleRecord* role = state.roles().find(seat.roleId);
        if (!role) continue;
        // ArenaRanks adds up these records by their time, so a result counts in the period in
        // which the match finished.
        role->arenaResults.push_back({.type = _room->match()->type,
                                      .level = _room->match()->level,
                                      .time = state.now(),
                                      .rank = rank,
                                      .score = seat.score,
                                      .award = award,
                                      .goodsId = award > 0 ? goodsId : 0});
        if (award <= 0) continue;
        // Paid with a balance push, as every award is.
        const bool gold = goodsId == GOLD;
        if (gold) {
            role->gold += award;
        } else {
            role->treasure += static_cast<int32_t>(award);
        }
        // The balance has changed whether or not the winner is connected; the push carries the new
        // total, not the amount won.
        everyone([&](GameClient& client) {
            if (client.role() != role) return;
            if (gold) {
                client.push(M_Role::onGoldUpdate, role->gold);
            } else {
                client.push(M_Role::onTreasureUpdate, role->treasure);
            }
        });
    }
    logInfo("arena match {} is over", _id);
    _room->pushAll(M_CatchFish::onArenaOver, over);
}

void ArenaMatch::describe(catch_fish::DoingArena& out) const {
    out.set_room_id(_id);
    out.set_type(_room->match()->type);
    out.set_level(_room->match()->level);
    for (const auto& [pos, seat] : _room->seats()) {
        catch_fish::ArenaPlayer& player = *out.add_players();
        player.set_pos(pos);
        player.set_avatar(seat.avatar);
    }
}

}  // namespace ondavel
