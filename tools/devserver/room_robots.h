#pragma once

#include <map>

namespace ondavel {

class FishRoom;

// The robots of a room fire from their seats at a steady pace and now and then catch a fish on the board, by the
// same odds as a player.
class RoomRobots {
public:
    void step(FishRoom& room);

private:
    // By role id: the room-clock second of the robot's next shot.
    std::map<int, double> _nextShot;
};

}  // namespace ondavel
