#pragma once

#include <vector>

#include "app/models/lucky_bag/win_record.h"

namespace ondavel {

// New wins of one list: the records in the order they came, whether the list dropped its oldest to keep its cap,
// and which list (a LuckyBagModel::Type).
struct LuckyBagRecords {
    std::vector<WinRecord> records;
    bool remove = false;
    int type = 0;
};

}  // namespace ondavel
