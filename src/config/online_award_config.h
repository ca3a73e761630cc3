#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "config/goods_award.h"

namespace ondavel {

class RowReader;

// A step of the day's online awards (the `online_award` table, in order of time).
struct OnlineAwardConfig {
    static constexpr std::string_view TABLE = "online_award";

    int id = 0;
    // Seconds online that make the step claimable.
    int64_t time = 0;
    std::string title;
    // Under "icon/", without ".png".
    std::string icon;
    GoodsAward award;

    static OnlineAwardConfig parse(const RowReader& row);
};

}  // namespace ondavel
