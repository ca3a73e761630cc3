#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ondavel {

class RowReader;

// One prize of the blessing board (the `bless_config` table), keyed by its place on the board, 1 to 8.
struct BlessConfig {
    static constexpr std::string_view TABLE = "bless_config";

    // What the prize pays: goods `{goodsId, amount}`, a cannon `{gunId}` or a real prize `{prizeId}` of the prize
    // table.
    struct Award {
        std::optional<int> goodsId;
        int64_t amount = 0;
        std::optional<int> gunId;
        std::optional<int> prizeId;
    };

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
    Award award;
    // 1: a win is announced on the banner.
    int notice = 0;

    static BlessConfig parse(const RowReader& row);
};

}  // namespace ondavel
