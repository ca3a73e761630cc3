#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "config/goods_award.h"

namespace ondavel {

class RowReader;

// A tier of a recharge activity: the amount to reach and the award it pays once. The daily and the cumulative
// recharge each have a table of these rows (`daily_recharge`, `cumulate_recharge`), named by their activity row.
struct RechargeTier {
    int id = 0;
    int64_t recharge = 0;
    // Under "icon/", without ".png".
    std::string icon;
    GoodsAward award;

    static RechargeTier parse(const RowReader& row);
};

struct DailyRechargeTier : RechargeTier {
    static constexpr std::string_view TABLE = "daily_recharge";
    static DailyRechargeTier parse(const RowReader& row) { return {RechargeTier::parse(row)}; }
};

struct CumulateRechargeTier : RechargeTier {
    static constexpr std::string_view TABLE = "cumulate_recharge";
    static CumulateRechargeTier parse(const RowReader& row) { return {RechargeTier::parse(row)}; }
};

}  // namespace ondavel
