#pragma once

#include <cstdint>

namespace ondavel {

// The treasure bowl as the server last told it.
struct BowlInfo {
    // Draws taken so far.
    int joinTimes = 0;
    // Draws earned and not yet taken.
    int leftTimes = 0;
    // Gold still in the bowl.
    int64_t leftGold = 0;
    // Recharge still needed for the next draw; 0 when no further draw can be earned.
    int64_t needCharge = 0;
};

}  // namespace ondavel
