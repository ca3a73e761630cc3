#pragma once

#include <string>
#include <string_view>

#include "config/goods_award.h"

namespace ondavel {

class RowReader;

// A daily task (the `daily_task` table); the server picks the day's tasks and counts them.
struct DailyTaskConfig {
    static constexpr std::string_view TABLE = "daily_task";

    // Where the task's go button leads: a window, unless the feature switch `switchName` is set. Both empty: back
    // to the room.
    struct Goto {
        std::string name;
        std::string switchName;
    };

    int id = 0;
    std::string name;
    // Rich text.
    std::string desc;
    // The count that finishes the task.
    int num = 0;
    Goto go;
    GoodsAward award;

    static DailyTaskConfig parse(const RowReader& row);
};

}  // namespace ondavel
