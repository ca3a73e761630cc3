#pragma once

#include <string>
#include <string_view>

namespace ondavel {

class RowReader;

// When the game server brings a boss: a rule the server alone applies. No part of the client reads it.
struct BossRefresh {
    static constexpr std::string_view TABLE = "boss_refresh";

    // The fish-group type.
    int type = 0;
    // The interval between births.
    int interval = 0;
    // The day of the week.
    int week = 0;
    // The time span of the day.
    std::string day;

    static BossRefresh parse(const RowReader& row);
};

}  // namespace ondavel
