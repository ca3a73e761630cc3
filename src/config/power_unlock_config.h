#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ondavel {

class RowReader;

// A cannon multiplier that a cumulative recharge unlocks (the `power_unlock_config` table, read in order).
struct PowerUnlockConfig {
    static constexpr std::string_view TABLE = "power_unlock_config";

    int id = 0;
    // The cannon picture shown for the level, under "icon/".
    std::string icon;
    // The multiplier unlocked.
    int power = 0;
    // The cumulative recharge that unlocks it, in the unit of `RoleInfo::chargeNum`.
    int64_t recharge = 0;

    static PowerUnlockConfig parse(const RowReader& row);
};

}  // namespace ondavel
