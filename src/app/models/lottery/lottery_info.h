#pragma once

#include <cstdint>
#include <vector>

#include "app/models/lucky_bag/win_record.h"

namespace ondavel {

// The treasure-hunt board as the server last told it, with the wins heard since.
struct LotteryInfo {
    // The shared pool, in coins.
    int64_t totalAward = 0;
    // The latest wins announced to all players, and the role's own, newest first.
    std::vector<WinRecord> sysRecords;
    std::vector<WinRecord> selfRecords;
};

}  // namespace ondavel
