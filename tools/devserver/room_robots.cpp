#include "devserver/room_robots.h"

#include <algorithm>
#include <numbers>
#include <vector>

#include "devserver/fish_room.h"
#include "devserver/room_catches.h"
#include "engine/core/random.h"

namespace ondavel {
namespace {

constexpr double MIN_PAUSE = 0.3;
constexpr double MAX_PAUSE = 0.7;
// Out of a hundred shots, those that strike a fish.
constexpr int STRIKE_CHANCE = 25;
// Shots keep this far from running along the board's edge.
constexpr double EDGE_MARGIN = 0.2;
constexpr int TOP_SEATS = 2;

}  // namespace

void RoomRobots::step(FishRoom& room) {
    const double now = room.clock();
    std::vector<int32_t> robots;
    for (const auto& [pos, seat] : room.seats())
        if (seat.robot) robots.push_back(seat.roleId);
    std::erase_if(_nextShot, [&](const auto& entry) {
        return std::find(robots.begin(), robots.end(), entry.first) == robots.end();
    });
    for (int32_t roleId : robots) {
        auto [next, added] = _nextShot.try_emplace(roleId, now + room.random().unit() * MAX_PAUSE);
        if (now < next->second) continue;
        next->second = now + MIN_PAUSE + room.random().unit() * (MAX_PAUSE - MIN_PAUSE);
        FishRoom::Seat* seat = room.seatOf(roleId);
        if (!seat) continue;
        // Up the board from the bottom seats, down it from the top ones.
        const double base = seat->pos <= TOP_SEATS ? std::numbers::pi : 0;
        const double angle = base + EDGE_MARGIN + room.random().unit() * (std::numbers::pi - 2 * EDGE_MARGIN);
        if (!room.robotShot(*seat, angle)) continue;
        if (room.random().between(1, 100) > STRIKE_CHANCE) continue;
        std::vector<int32_t> born;
        for (const auto& [objectId, fish] : room.fishes())
            if (fish.bornTime <= room.ticks()) born.push_back(objectId);
        if (born.empty()) continue;
        const int32_t target =
            born[static_cast<std::size_t>(room.random().between(0, static_cast<int>(born.size()) - 1))];
        RoomCatches().strike(room, *seat, target);
    }
}

}  // namespace ondavel
