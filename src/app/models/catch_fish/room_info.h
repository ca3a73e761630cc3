#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "app/models/catch_fish/fish_info.h"
#include "app/models/catch_fish/player_info.h"

namespace ondavel {

// A room as the server described it when the player entered, kept current by the room's pushes.
struct RoomInfo {
    // By role id; always holds the own player.
    std::map<int32_t, PlayerInfo> players;
    // Alive or scheduled when the room was described.
    std::vector<FishInfo> fishes;
    // Server clock, seconds since the epoch: now, and at the room's creation.
    double curTime = 0;
    double createTime = 0;
    // Room-clock hundredths of a second at which the running freeze began; 0 when not frozen.
    int64_t freezeTime = 0;
    // The lowest cannon multiplier allowed; absent means CatchFishModel::DEFAULT_MIN_GUN_LEVEL.
    std::optional<int> minGunLevel;
    int totalPlayerCount = 0;
    // The VIP or arena room's number.
    int32_t roomId = 0;
    // Arena only: the match's end in room-clock milliseconds, and the arena room's type and level.
    int64_t endTime = 0;
    int type = 0;
    int level = 0;
};

}  // namespace ondavel
