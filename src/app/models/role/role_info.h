#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ondavel {

// A cannon the role holds for a while.
struct EndGun {
    int gunId = 0;
    // The server-clock second at which it ends.
    int64_t endSec = 0;
};

// The logged-in role as the server last told it: the wallet, the cannons and the counters. One live record, which
// the role model hands out by reference; the HUD writes its skill and golden-cannon counters in place.
struct RoleInfo {
    int64_t gold = 0;
    // Treasure cards.
    int64_t treasure = 0;
    // The equipped cannon and its multiplier.
    int gun = 0;
    int gunLevel = 0;
    // Owned cannons, no repeats; the timed ones among them are in `endGuns` too.
    std::vector<int> guns;
    std::vector<EndGun> endGuns;
    // Golden-cannon energy mode.
    bool isEnergy = false;
    // Cards the golden cannon gathered and the player has not claimed (the server's spelling).
    int64_t goldGunTreauser = 0;
    // Gold spent toward the next golden-cannon card, and the gold per card.
    int64_t goldGunGoldCost = 0;
    int64_t goldEnergyStep = 0;
    // The freeze and berserk skills' charges and their full values.
    int64_t frozenGoldCost = 0;
    int64_t frozenGoldMax = 0;
    int64_t critGoldCost = 0;
    int64_t critGoldMax = 0;
    // Cumulative recharge, in the unit of the recharge thresholds.
    int64_t chargeNum = 0;
    // Empty while no phone is bound.
    std::string mobileNum;
    std::string nickname;
    int avatar = 1;
};

}  // namespace ondavel
