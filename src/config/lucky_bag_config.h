#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "config/prize_award.h"

namespace ondavel {

class RowReader;

// One prize of the lucky bags (the `lucky_bag_config` table), keyed by its id; the server answers an opened bag with
// one of these ids.
struct LuckyBagConfig {
    static constexpr std::string_view TABLE = "lucky_bag_config";

    int id = 0;
    // The server's draw weight; 0 is never drawn.
    int weight = 0;
    // Under "icon/", without ".png".
    std::string icon;
    // The prize's text, also its name in the win lists.
    std::string content;
    // 1: shown in the window's featured list.
    int display = 0;
    // 1 gold, 2 cannon, 3 a voucher.
    int type = 0;
    PrizeAward award;
    // 1: the win is announced to every player.
    int notice = 0;

    static LuckyBagConfig parse(const RowReader& row);
};

}  // namespace ondavel
