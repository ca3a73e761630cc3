/*
 * Decides by chance whether a struck fish is caught, and settles the catch. A strike weighs the
 * fish's odds and hands a success to take, which can also be called directly to skip the roll.
 * Taking works out the fish that go along, sends the chain hit, pays and erases each fish, then
 * sends the drops, the boss kill, the gold and perhaps cards. No state is kept here: fish, seats,
 * clock and chance all belong to the room passed in.
 */
#include "devserver/room_catches.h"

#include <algorithm>

#include "app/messages/m_boss.h"
#include "app/messages/m_catch_fish.h"
#include "app/models/catch_fish/catch_fish_const.h"
#include "config/gun.h"
#include "devserver/room_tables.h"
#include "engine/core/random.h"
#include "proto/boss.pb.h"
#include "proto/catch_fish.pb.h"

namespace ondavel {
namespace {

// What the room pays back of every stake, on average.
constexpr double RETURN = 0.95;
constexpr int CRIT = 2;
constexpr float LOCAL_BOMB_RADIUS = 200;
constexpr float BOARD_WIDTH = 1024;
constexpr float BOARD_HEIGHT = 576;
// Out of a hundred catches, those that drop cards, and how many.
constexpr int CARD_CHANCE = 3;
constexpr int MAX_CARDS = 5;

// Where a born fish is now, roughly.
Vec2 whereIs(FishRoom& room, const FishRoom::Fish& fish) {
    const RoomPath* path = room.tables().path(fish.pathId);
    // Without its path a fish counts as one board up and to the left of the board, which keeps it
    // out of a global bomb's reach.
    if (!path) return {-BOARD_WIDTH, -BOARD_HEIGHT};
    // Birth times are in ticks while paths run in seconds, hence the division.
    const double age = static_cast<double>(room.ticks() - fish.bornTime) / FishRoom::TICKS;
    return path->at(age) + Vec2{fish.bornX, fish.bornY};
}

// The room also holds fish whose birth time is still ahead, such as the later ones of a school.
bool born(FishRoom& room, const FishRoom::Fish& fish) {
    return fish.bornTime <= room.ticks();
}

}  // namespace

int64_t RoomCatches::oddsOf(FishRoom& room, const FishRoom::Fish& fish) {
    const RoomTables::Fish* row = room.tables().fish(fish.type);
    // An unknown type has odds of 0, which strike treats as impossible to catch.
    int64_t odds = row ? row->goldDrop : 0;
    // A plate group pays what its fish are worth, when more than its own row.
    int64_t plates = 0;
    // Plates worth 4, 6 and 9 add up to 19, so a group whose own row says 15 has odds of 19.
    // Children without a row add nothing.
    if (fish.type == CatchFishConst::THREE_FISH || fish.type == CatchFishConst::FOUR_FISH ||
        fish.type == CatchFishConst::COMPOSE_FISH) {
        for (int type : fish.children)
            if (const RoomTables::Fish* child = room.tables().fish(type)) plates += child->goldDrop;
    }
    return std::max(odds, plates);
}

std::vector<int32_t> RoomCatches::takenWith(FishRoom& room, const FishRoom::Fish& fish) {
    std::vector<int32_t> taken;
    const Vec2 at = whereIs(room, fish);
    for (const auto& [objectId, other] : room.fishes()) {
        // The struck fish is left out because take pays it separately. Types from SAME_FISH up are
        // not taken along, so one special fish never sets off another.
        if (objectId == fish.objectId || !born(room, other) || other.type >= CatchFishConst::SAME_FISH) continue;
        bool takes = false;
        if (fish.type == CatchFishConst::SAME_FISH) {
            // The first child names the kind that a SAME_FISH takes; without children it takes
            // nothing more.
            takes = !fish.children.empty() && other.type == fish.children.front();
        } else if (fish.type == CatchFishConst::LOCAL_BOMB) {
            const Vec2 d = whereIs(room, other) - at;
            // Comparing squared distances gives the same answer without a square root.
            takes = d.x * d.x + d.y * d.y <= LOCAL_BOMB_RADIUS * LOCAL_BOMB_RADIUS;
        } else if (fish.type == CatchFishConst::GLOBAL_BOMB) {
            const Vec2 p = whereIs(room, other);
            takes = p.x >= 0 && p.x <= BOARD_WIDTH && p.y >= 0 && p.y <= BOARD_HEIGHT;
        }
        if (takes) taken.push_back(objectId);
    }
    return taken;
}

void RoomCatches::strike(FishRoom& room, FishRoom::Seat& seat, int32_t fishId) {
    auto found = room.fishes().find(fishId);
    if (found == room.fishes().end()) return;
    const FishRoom::Fish fish = found->second;
    const int64_t odds = oddsOf(room, fish);
    // With odds of 10 the chance is 0.095, and a catch pays 10 times the cannon level, which
    // averages 0.95 of that level per strike. The check for odds comes first so that nothing is
    // divided by zero.
    if (odds <= 0 || room.random().unit() >= RETURN / static_cast<double>(odds)) return;
    take(room, seat, fishId);
}

void RoomCatches::take(FishRoom& room, FishRoom::Seat& seat, int32_t fishId) {
    auto found = room.fishes().find(fishId);
    if (found == room.fishes().end()) return;
    // This has to be a copy: pay erases the fish from the room, and its type and boss flag are
    // still read afterwards.
    const FishRoom::Fish fish = found->second;
    const int64_t odds = oddsOf(room, fish);
    // The list is drawn up before anything is erased, since it reads the positions of fish still
    // in the room.
    const std::vector<int32_t> taken = takenWith(room, fish);
    const int crit = room.clock() < seat.critUntil ? CRIT : 1;
    if (!taken.empty()) {
        catch_fish::HitResultInfo chain;
        chain.set_role_id(seat.roleId);
        auto& hit = *chain.add_hits();
        hit.set_fish_id(fishId);
        hit.set_bullet_type(seat.gunType);
        for (int32_t other : taken) hit.add_extra_fishes(other);
        room.pushAll(M_CatchFish::onHit, chain);
    }
    catch_fish::DropInfo drop;
    drop.set_role_id(seat.roleId);
    int64_t total = 0;
    auto pay = [&](int32_t objectId, int64_t fishOdds) {
        // Odds of 20 at cannon level 10 give 200 gold, or 400 while the seat's crit time runs.
        const int64_t gold = fishOdds * seat.gunLevel * crit;
        auto& one = *drop.add_drops();
        one.set_fish_id(objectId);
        one.set_gold(gold);
        one.set_crit(crit);
        total += gold;
        room.fishes().erase(objectId);
    };
    pay(fishId, odds);
    for (int32_t other : taken) {
        // The type is read before pay erases the entry. Each id is in the list once, so at() finds
        // it.
        const RoomTables::Fish* row = room.tables().fish(room.fishes().at(other).type);
        pay(other, row ? row->goldDrop : 0);
    }
    room.pushAll(M_CatchFish::onDrop, drop);
    if (fish.boss) {
        boss::BossKillInfo kill;
        kill.set_boss_id(fishId);
        kill.set_role_id(seat.roleId);
        room.pushAll(M_Boss::onKillBoss, kill);
    }
    room.addGold(seat, total);
    room.tellGold(seat);
    // The banner takes the catches worth many shots.
    const Gun* gun = room.tables().gun(seat.gunType);
    // A cannon without a row counts as costing 1. At that cost and level 10 a total of 4000 is
    // announced as 400 stakes.
    const int64_t stake = static_cast<int64_t>(gun ? gun->cost : 1) * seat.gunLevel;
    if (const RoomTables::Fish* row = room.tables().fish(fish.type); row && stake > 0)
        room.announceCatch(seat.nickname, row->name, static_cast<int32_t>(total / stake));
    // Rolls of 1 to 3 go on to drop cards; the rest end here, with the gold already paid.
    if (room.random().between(1, 100) > CARD_CHANCE) return;
    const int cards = room.random().between(1, MAX_CARDS);
    room.addCards(seat, cards);
    catch_fish::TreasureDropInfo treasure;
    treasure.set_role_id(seat.roleId);
    treasure.set_fish_id(fishId);
    treasure.set_treasure(cards);
    room.pushAll(M_CatchFish::onDropThreasure, treasure);
}

}  // namespace ondavel
