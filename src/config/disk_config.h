#pragma once

#include <string_view>

#include "config/goods_award.h"

namespace ondavel {

class RowReader;

// A segment of the login wheel (the `disk` table), in segment order clockwise from the pointer's rest.
struct DiskConfig {
    static constexpr std::string_view TABLE = "disk";

    int id = 0;
    // Goods and an amount.
    GoodsAward award;

    static DiskConfig parse(const RowReader& row);
};

}  // namespace ondavel
