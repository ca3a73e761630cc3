#pragma once

#include <string>
#include <string_view>

namespace ondavel {

class RowReader;

// One rank of the treasure hunt's ranking (the `lottery_rank_config` table): the share of the pool its hunter wins.
// The client shows only the amounts the server sends; the server shares the pool by these rows.
struct LotteryRankConfig {
    static constexpr std::string_view TABLE = "lottery_rank_config";

    // 1 to 20, the table's key.
    int id = 0;
    std::string desc;
    // The share of the pool, 0 to 1.
    double percent = 0;

    static LotteryRankConfig parse(const RowReader& row);
};

}  // namespace ondavel
