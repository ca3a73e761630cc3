#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "config/prize_award.h"

namespace ondavel {

class RowReader;

// One cell of the wishing well (the `wish_well_config` table), keyed by its cell number 1 to 18.
struct WishWellConfig {
    static constexpr std::string_view TABLE = "wish_well_config";

    int id = 0;
    // How many of this prize a full pool holds; the server's alone.
    int num = 0;
    // Under "icon/", without ".png".
    std::string icon;
    // The cell's text, also the prize's name in the award popup and the records.
    std::string content;
    // 0: not featured; 1 to 8: the row's place among the featured prizes.
    int display = 0;
    // 1 gold, 2 cannon, 3 a real prize.
    int type = 0;
    PrizeAward award;
    // 1: the win is announced on the banner.
    int notice = 0;

    static WishWellConfig parse(const RowReader& row);
};

}  // namespace ondavel
