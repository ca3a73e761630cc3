#pragma once

#include <vector>

namespace ondavel {

// The weekly sign-in of the current week.
struct WeekSignInfo {
    // An ActivityConst::DaySignState per weekday, Monday first.
    std::vector<int> dayList;
    // Today, 1 to 7.
    int curIndex = 0;
    // Days signed this week.
    int weekJoinNum = 0;
    // An ActivityConst::WeekSignState per box of the cumulate_sign table.
    std::vector<int> weekList;
};

}  // namespace ondavel
