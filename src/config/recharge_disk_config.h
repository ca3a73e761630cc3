#pragma once

#include <string>
#include <string_view>

#include "config/goods_award.h"

namespace ondavel {

class RowReader;

// A sector of the recharge wheel (the `recharge_disk_config` table), keyed 1 to 12 clockwise from the pointer's rest.
struct RechargeDiskConfig {
    static constexpr std::string_view TABLE = "recharge_disk_config";

    int id = 0;
    // The server's award group and draw weight.
    int group = 0;
    int weight = 0;
    // Under "icon/", without ".png".
    std::string icon;
    // The sector's caption.
    std::string content;
    GoodsAward award;
    // 1: the win is announced to every player.
    int notice = 0;

    static RechargeDiskConfig parse(const RowReader& row);
};

}  // namespace ondavel
