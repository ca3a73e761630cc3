#pragma once

#include <string>
#include <string_view>

#include "config/goods_award.h"

namespace ondavel {

class RowReader;

// A weekday of the weekly sign-in (the `daily_sign` table), Monday first.
struct DailySignConfig {
    static constexpr std::string_view TABLE = "daily_sign";

    // The day the server is told, 1 to 7.
    int day = 0;
    std::string name;
    // Under "icon/", without ".png".
    std::string icon;
    GoodsAward award;

    static DailySignConfig parse(const RowReader& row);
};

}  // namespace ondavel
