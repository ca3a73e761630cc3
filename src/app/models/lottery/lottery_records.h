#pragma once

#include <vector>

#include "app/models/lucky_bag/win_record.h"

namespace ondavel {

// New wins of one list of the board: the records in the order they came, whether the list dropped entries to keep
// its cap, and which list (a LotteryModel::Type).
struct LotteryRecords {
    std::vector<WinRecord> records;
    bool remove = false;
    int type = 0;
};

}  // namespace ondavel
