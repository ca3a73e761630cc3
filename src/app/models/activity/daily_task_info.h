#pragma once

#include <vector>

namespace ondavel {

// One of the day's tasks.
struct DailyTaskInfo {
    // A row of the daily_task table.
    int taskId = 0;
    // An ActivityConst::GotType: in progress, finished and claimable, claimed.
    int state = 0;
    int finishedCount = 0;
};

// The day's tasks in the server's order, and the chest that five claimed tasks earn.
struct DailyTaskList {
    std::vector<DailyTaskInfo> tasks;
    // 1 not earned, 2 claimable, 3 claimed.
    int totalState = 1;
};

}  // namespace ondavel
