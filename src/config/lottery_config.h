#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "config/prize_award.h"

namespace ondavel {

class RowReader;

// One cell of the treasure-hunt board (the `lottery_config` table), keyed by its cell number 1 to 14.
struct LotteryConfig {
    static constexpr std::string_view TABLE = "lottery_config";

    int id = 0;
    // The server's draw weight.
    int weight = 0;
    // Under "icon/", without ".png".
    std::string icon;
    // The cell's text, also the prize's name in the win lists.
    std::string content;
    // 1 gold, 2 cannon, 3 a big prize.
    int type = 0;
    PrizeAward award;
    // 1: the win is announced to every player.
    int notice = 0;

    static LotteryConfig parse(const RowReader& row);
};

}  // namespace ondavel
