#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ondavel {

class RowReader;

// One prize of the lucky bags (the `lucky_bag_config` table), keyed by its id; the server answers an opened bag with
// one of these ids.
struct LuckyBagConfig {
    static constexpr std::string_view TABLE = "lucky_bag_config";

    // What a bag pays: gold `{goodsId, amount}`, a cannon `{gunId[, time]}` (timed when `time` is given), a real
    // prize `{prizeId}` of the prize table, or nothing (a row that only sums others up in the featured list).
    struct Award {
        std::optional<int> goodsId;
        std::optional<int64_t> amount;
        std::optional<int> gunId;
        // Seconds; 0 for a cannon for good.
        int64_t time = 0;
        std::optional<int> prizeId;
    };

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
    Award award;
    // 1: the win is announced to every player.
    int notice = 0;

    static LuckyBagConfig parse(const RowReader& row);
};

}  // namespace ondavel
