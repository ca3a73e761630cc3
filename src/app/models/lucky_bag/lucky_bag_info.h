#pragma once

#include <vector>

#include "app/models/lucky_bag/win_record.h"

namespace ondavel {

// The lucky bags as the server last told them, with the wins heard since.
struct LuckyBagInfo {
    // The bags the role owns.
    int bagNum = 0;
    // The latest wins announced to all players, and the role's own, newest first.
    std::vector<WinRecord> sysRecords;
    std::vector<WinRecord> selfRecords;
};

}  // namespace ondavel
