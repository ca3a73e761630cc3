#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ondavel {

class RowReader;

// One of the two recharge activities (the `recharge_activity` table): 1 the daily recharge, 2 the cumulative one.
// Each runs in cycles of `lastTime + spaceTime` seconds counted from `beginTime`, active for the first `lastTime`.
struct RechargeActivityConfig {
    static constexpr std::string_view TABLE = "recharge_activity";

    int id = 0;
    std::string viewName;
    std::string title;
    // Rich text with one "%s" for the time left.
    std::string time;
    // Rich text of one line.
    std::string content;
    // Rich text with one "%d" for the amount recharged.
    std::string progress;
    int64_t beginTime = 0;
    int64_t lastTime = 0;
    int64_t spaceTime = 0;
    // The tier table of the activity.
    std::string config;

    static RechargeActivityConfig parse(const RowReader& row);
};

}  // namespace ondavel
