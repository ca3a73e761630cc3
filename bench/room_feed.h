#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "devserver/fish_room.h"

namespace ondavel::bench {

// Keeps a room of the local server as busy as asked: fish of the real tables born on the real paths while the board
// holds fewer than asked, and shots of the robot seats while fewer than asked are in flight or waiting to be shown.
// The robots aim as a player with the lock-on does, each at a fish on the board, so that their bullets pass the other
// fish until their first bounce; each fires at most as often as the client shows another player's shots (ten a
// second), at the angles `aim` picks for a long flight. An unlocked shot strikes the first fish it meets, which on a
// board of 150 is within a tenth of a second. Its choices come from the room's own seeded chance, so every run feeds
// the same room.
class RoomFeed {
public:
    // The angle of a robot's shot between `from` and `to` radians.
    using Aim = std::function<double(int32_t roleId, double from, double to, Random& random)>;

    RoomFeed(FishRoom& room, Aim aim) : _room(room), _aim(std::move(aim)) {}

    // Fills the board up to `fish` at once, each fish somewhere along its path, as a room that has been busy for a
    // while holds them.
    void fill(std::size_t fish);
    // One frame's top-up: fish born now, up to `fish` on the board; a shot of each robot while the bullets that
    // the client shows or has yet to show, `shown`, are fewer than `bullets`. Returns the shots fired.
    int step(std::size_t fish, std::size_t bullets, std::size_t shown);

private:
    void bear(std::size_t count, bool spread);
    // Aims the robot at a fish on the board when its aim is gone; false when none is there.
    bool keepAim(FishRoom::Seat& seat);

    FishRoom& _room;
    Aim _aim;
};

}  // namespace ondavel::bench
