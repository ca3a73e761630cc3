#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/types.h"

namespace ondavel {

class CatchFishView;

// The fishing room as this client shows it, read back from the screen into board space (1024 x 576, y down; a
// turned board is turned back), so that the clients of one room can be compared: the same fish must stand at the
// same board points at the same room time, and a shot must leave its shooter's cannon on every screen.
class RoomBoard {
public:
    // The fishing scene on the stage; none outside a room.
    static CatchFishView* shownScene();
    // The room clock of the shown room; none outside a room.
    static std::optional<double> roomTime();

    // Notes the bullets shown since the last call where they first appear; called every frame.
    void watch();
    // The room now, and every shot seen in it so far, as one JSON document.
    std::string take();

private:
    struct Shot {
        Vec2 at;
        double heading = 0;
    };
    // By shooter and his bullet number, where each was first seen.
    std::map<std::pair<int32_t, int>, Shot> _shots;
};

}  // namespace ondavel
