#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ondavel {

class RowReader;

// One cell of the wishing well (the `wish_well_config` table), keyed by its cell number 1 to 18.
struct WishWellConfig {
    static constexpr std::string_view TABLE = "wish_well_config";

    // What a cell pays: gold `{goodsId, amount}`, a cannon `{gunId[, time]}` (timed when `time` is given) or a real
    // prize `{prizeId}` of the prize table.
    struct Award {
        std::optional<int> goodsId;
        int64_t amount = 0;
        std::optional<int> gunId;
        // Seconds; 0 for a cannon for good.
        int64_t time = 0;
        std::optional<int> prizeId;
    };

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
    Award award;
    // 1: the win is announced on the banner.
    int notice = 0;

    static WishWellConfig parse(const RowReader& row);
};

}  // namespace ondavel
