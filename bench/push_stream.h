#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/bytes.h"
#include "lib/session/message_handle.h"

namespace catch_fish {
class FireInfo;
class FishInfo;
}  // namespace catch_fish

namespace ondavel::bench {

// Pushes of a busy fishing room: three shots for every fish born.
inline constexpr int kPushes = 10000;
inline constexpr Push<catch_fish::FireInfo> kOnFire{0x0281};
inline constexpr Push<catch_fish::FishInfo> kOnFishBorn{0x0282};

// The pushes as the game server sends them, framed one after another, and their bodies alone.
struct PushStream {
    Bytes frames;
    // In stream order; true for a fire body, false for a fish.
    std::vector<std::string> bodies;
    std::vector<bool> isFire;
};

PushStream makePushStream();

}  // namespace ondavel::bench
