#pragma once

#include <cstdint>
#include <vector>

#include "app/models/fund/fund_cal_record.h"

namespace ondavel {

// How a round's winning number came about: D (`lucyNum`) from A (`aPoint`) and C (`maxJoinNum`), and the entries
// that make up A.
struct FundCalDetail {
    int64_t aPoint = 0;
    int64_t maxJoinNum = 0;
    int64_t lucyNum = 0;
    std::vector<FundCalRecord> records;
};

}  // namespace ondavel
