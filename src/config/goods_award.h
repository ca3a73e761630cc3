#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace ondavel {

class RowReader;

// An award as the config tables write it: a cannon `{gunId, time, name}` or an amount of goods `{goodsId, amount}`.
struct GoodsAward {
    // A cannon: its id, how long it lasts in seconds (0: for good), and the caption shown for it, when given.
    std::optional<int> gunId;
    int64_t time = 0;
    std::string name;
    // Goods: a row of the goods table, and how many.
    std::optional<int> goodsId;
    int64_t amount = 0;

    bool isGun() const { return gunId.has_value(); }

    // A record with a `gunId` or a `goodsId`; one with neither is a packaging error.
    static GoodsAward parse(const RowReader& record);
};

}  // namespace ondavel
