#pragma once

#include <cstdint>
#include <vector>

namespace ondavel {

// Who sits where in a private room, as the room list draws it.
struct VipRoomPlayer {
    int pos = 0;
    int avatar = 1;
};

// A private room of the list.
struct VipRoomInfo {
    int32_t roomId = 0;
    // 0: no minimum.
    int minGunLevel = 0;
    bool hasPassword = false;
    std::vector<VipRoomPlayer> players;
};

}  // namespace ondavel
