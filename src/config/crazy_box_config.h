#pragma once

#include <string>
#include <string_view>

#include "config/goods_award.h"

namespace ondavel {

class RowReader;

// A prize of the crazy box (the `crazy_config` table): twelve rows for each of its cycles, in board order.
struct CrazyBoxConfig {
    static constexpr std::string_view TABLE = "crazy_config";

    int id = 0;
    // 1 to 6.
    int cycle = 0;
    // How the server draws it.
    int group = 0;
    int weight = 0;
    // The prize's text.
    std::string content;
    // Under "icon/", without ".png".
    std::string icon;
    // 1 goods, 2 cannon.
    int type = 0;
    GoodsAward award;
    // 1: the marquee announces it.
    int notice = 0;

    static CrazyBoxConfig parse(const RowReader& row);
};

}  // namespace ondavel
