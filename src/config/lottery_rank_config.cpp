/*
 * Builds one rank of the treasure hunt's ranking from its row, with the `rank` column as its id.
 */
#include "config/lottery_rank_config.h"

#include "config/row_reader.h"

namespace ondavel {

LotteryRankConfig LotteryRankConfig::parse(const RowReader& row) {
    return {
        .id = row.get<int>("rank"),
        .desc = row.get<std::string>("desc"),
        .percent = row.get<double>("percent"),
    };
}

}  // namespace ondavel
