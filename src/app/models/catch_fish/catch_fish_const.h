#pragma once

namespace ondavel {

// The fishing room's constants, shared by the room model, the scene, the HUD and the arena.
struct CatchFishConst {
    // Board units a bullet flies in a second.
    static constexpr double BULLET_SPEED = 800;
    // A shot fired longer ago than this, in seconds of room clock, is not shown.
    static constexpr double MAX_BULLET_ALIVE_TIME = 20;
    // Seconds between two replayed shots of another player, and between two single taps of the own player.
    static constexpr double MIN_FIRE_INTERVAL = 0.1;

    // The special fish of `FishInfo::type`; every other type is a row of the fish table.
    enum FishType {
        SAME_FISH = 101,
        THREE_FISH = 102,
        FOUR_FISH = 103,
        LOCAL_BOMB = 104,
        GLOBAL_BOMB = 105,
        COMPOSE_FISH = 106,
        PRIZE_FISH = 201,
    };
    // The room's mode.
    enum class CatchType { NORMAL = 1, VIP = 2, ARENA = 3 };
    // A player's state in an arena match.
    enum PlayerState { NORMAL = 1, OFFLINE = 2, GIVE_UP = 3 };
    // The codes of an arena room's type and level.
    enum ArenaType { GOLD = 1, TREASURE = 2 };
    enum ArenaLevel { LEVEL_1 = 1, LEVEL_2 = 2, LEVEL_3 = 3 };
};

}  // namespace ondavel
