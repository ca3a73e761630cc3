#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "app/models/catch_fish/fire_info.h"

namespace ondavel {

// A player seated in the room, as the server describes him, with what this client keeps of his shots.
struct PlayerInfo {
    int32_t roleId = 0;
    // Seat 1 to 4 in board space.
    int pos = 0;
    int64_t gold = 0;
    // A row of the gun table, and the cannon multiplier.
    int gunType = 0;
    int gunLevel = 0;
    // Literal text: never markup.
    std::string nickname;
    int avatar = 1;
    // Arena only.
    int64_t score = 0;
    int state = 0;
    // The fish he aims at.
    std::optional<int32_t> aimObjectId;

    // The number the next bullet shown for him gets.
    int nextBulletId = 1;
    // Device-clock seconds at which his last queued shot was shown.
    double lastestFireTime = 0;
    // His shots waiting to be shown, oldest first.
    std::deque<FireInfo> fireInfos;
};

}  // namespace ondavel
