#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "config/prize_award.h"

namespace ondavel {

class RowReader;

// One prize of the blessing board (the `bless_config` table), keyed by its place on the board, 1 to 8.
struct BlessConfig {
    static constexpr std::string_view TABLE = "bless_config";

    int id = 0;
    // The prize's text on the board, also its name in the award popup.
    std::string content;
    // The server's chance of winning at once, per million, before the luck raises it.
    int rate = 0;
    // The luck one blessing adds (1,000,000 is 100 %).
    int luck = 0;
    // Under "icon/", without ".png".
    std::string icon;
    // 1 goods, 2 cannon, 3 real prize.
    int type = 0;
    // Goods, a cannon (for good) or a real prize of the prize table.
    PrizeAward award;
    // 1: a win is announced on the banner.
    int notice = 0;

    static BlessConfig parse(const RowReader& row);
};

}  // namespace ondavel
