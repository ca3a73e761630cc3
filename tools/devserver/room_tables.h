#pragma once

#include <map>
#include <string>
#include <vector>

#include "devserver/room_path.h"

namespace ondavel {

class ServerState;
struct Gun;

// The fish, their paths and the cannons as the client's own tables give them, read once at the first room. A table
// that is missing or a row that cannot be read is logged and left out.
class RoomTables {
public:
    struct Fish {
        int type = 0;
        // The odds a catch pays, times the cannon level.
        int goldDrop = 0;
        // The name the banner announces a big catch of it by.
        std::string name;
    };

    explicit RoomTables(ServerState& state);

    // The fish-table rows of the ordinary fish, and any row by type.
    const std::vector<Fish>& ordinaryFish() const { return _ordinary; }
    const Fish* fish(int type) const;
    const std::vector<RoomPath>& paths() const { return _paths; }
    const RoomPath* path(int id) const;
    const Gun* gun(int type) const;

private:
    void readFish(ServerState& state);
    void readPaths(ServerState& state);

    ServerState& _state;
    std::vector<Fish> _ordinary;
    std::map<int, Fish> _fish;
    std::vector<RoomPath> _paths;
};

}  // namespace ondavel
