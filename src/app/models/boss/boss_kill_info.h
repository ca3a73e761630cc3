#pragma once

#include <cstdint>
#include <string>

namespace ondavel {

// A boss fish of the room was killed.
struct BossKillInfo {
    // The objectId of the boss fish, and the killer.
    int32_t bossId = 0;
    int32_t roleId = 0;
};

// A boss kill of the whole game.
struct BossKillRecord {
    // Seconds since 1970.
    int64_t time = 0;
    // Literal text: never markup.
    std::string nickname;
    // A row of the prize table.
    int prizeId = 0;
};

// A boss prize of the player's own.
struct MyBossKillRecord {
    enum class State { DOING = 1, FINISHED = 2 };

    int prizeId = 0;
    int64_t time = 0;
    State state = State::DOING;
};

}  // namespace ondavel
