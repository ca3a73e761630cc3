/*
 * Tops a room up to a load by comparing what the room holds with what is asked and adding the
 * difference; nothing here takes a fish or a shot away. Both entry points make fish through bear.
 * A frame's step then goes over the robot seats, settles each one's aim and only then asks `_aim`
 * for an angle. The draws made here come one after another from the room's single random source,
 * so adding, dropping or reordering one changes the choices that follow it.
 */
#include "bench/room_feed.h"

#include <algorithm>
#include <numbers>
#include <vector>

#include "app/models/catch_fish/catch_fish_const.h"
#include "devserver/room_tables.h"
#include "engine/core/random.h"
#include "proto/catch_fish.pb.h"

namespace ondavel::bench {
namespace {

// A fish filled in at the start is at most this share of its way along its path.
constexpr double kLatestStart = 0.9;
// Shots keep clear of the board's edges, as the robots' own do.
constexpr double kEdgeMargin = 0.2;
constexpr int kTopSeats = 2;
constexpr float kBoardWidth = 1024;
constexpr float kBoardHeight = 576;
// A robot aims only at a fish this far inside the board's edges.
constexpr float kAimInset = 60;

}  // namespace

void RoomFeed::fill(std::size_t fish) {
    if (_room.fishes().size() < fish) bear(fish - _room.fishes().size(), true);
}

int RoomFeed::step(std::size_t fish, std::size_t bullets, std::size_t shown) {
    if (_room.fishes().size() < fish) bear(fish - _room.fishes().size(), false);
    std::vector<int32_t> robots;
    for (const auto& [pos, seat] : _room.seats())
        if (seat.robot) robots.push_back(seat.roleId);
    int shots = 0;
    const double now = _room.clock();
    for (int32_t roleId : robots) {
        FishRoom::Seat* seat = _room.seatOf(roleId);
        // Shots fired earlier in this step count too: with 30 bullets asked and 28 shown, two
        // robots fire and the third is passed over. keepAim stands last because it may draw a
        // random number and change the aim, which should happen only for a robot otherwise ready
        // to fire.
        if (!seat || now - seat->lastShotAt < CatchFishConst::MIN_FIRE_INTERVAL ||
            shown + static_cast<std::size_t>(shots) >= bullets || !keepAim(*seat))
            continue;
        // Up the board from the bottom seats, down it from the top ones.
        const double base = seat->pos <= kTopSeats ? std::numbers::pi : 0;
        // Seat 1 gets angles from about 3.34 to 6.08 radians, seat 3 from 0.2 to about 2.94.
        _room.robotShot(*seat, _aim(roleId, base + kEdgeMargin, base + std::numbers::pi - kEdgeMargin, _room.random()));
        ++shots;
    }
    return shots;
}

bool RoomFeed::keepAim(FishRoom::Seat& seat) {
    // An aim holds as long as its fish is in the room, even once it has swum past the inset; the
    // inset matters only for a new choice.
    if (seat.aim && _room.fishes().contains(*seat.aim)) return true;
    const double now = _room.clock();
    std::vector<int32_t> onBoard;
    for (const auto& [objectId, fish] : _room.fishes()) {
        const RoomPath* path = _room.tables().path(fish.pathId);
        // Birth times are in ticks and the clock in seconds, hence the division. A fish born at
        // this very moment has age 0 and cannot be picked yet.
        const double age = now - static_cast<double>(fish.bornTime) / FishRoom::TICKS;
        if (!path || age <= 0) continue;
        const Vec2 at = path->at(age);
        if (at.x > kAimInset && at.x < kBoardWidth - kAimInset && at.y > kAimInset && at.y < kBoardHeight - kAimInset)
            onBoard.push_back(objectId);
    }
    if (onBoard.empty()) return false;
    catch_fish::AimInfo aim;
    aim.set_object_id(
        onBoard[static_cast<std::size_t>(_room.random().between(0, static_cast<int>(onBoard.size()) - 1))]);
    _room.aim(seat.roleId, aim);
    return true;
}

void RoomFeed::bear(std::size_t count, bool spread) {
    const auto& paths = _room.tables().paths();
    const auto& kinds = _room.tables().ordinaryFish();
    // An empty table would make the upper bound of the draws below -1, so no fish are born then.
    if (paths.empty() || kinds.empty()) return;
    Random& random = _room.random();
    const int64_t now = _room.ticks();
    std::vector<FishRoom::Fish> born;
    for (std::size_t i = 0; i < count; ++i) {
        const RoomPath& path = paths[static_cast<std::size_t>(random.between(0, static_cast<int>(paths.size()) - 1))];
        const int type = kinds[static_cast<std::size_t>(random.between(0, static_cast<int>(kinds.size()) - 1))].type;
        const auto length = static_cast<int64_t>(path.duration() * FishRoom::TICKS);
        const int64_t age =
            spread ? static_cast<int64_t>(random.unit() * kLatestStart * static_cast<double>(length)) : 0;
        // Both times shift by the age, so the span stays the path's full length: on a 20 s path a
        // draw of 0.5 gives a fish born 9 s ago with 11 s to go.
        born.push_back({.type = type, .pathId = path.id, .bornTime = now - age, .endTime = now - age + length});
    }
    _room.bear(std::move(born));
}

}  // namespace ondavel::bench
