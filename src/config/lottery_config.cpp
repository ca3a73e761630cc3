/*
 * Builds one cell of the treasure-hunt board from its row, with the award read from a nested
 * record by PrizeAward, the parser the lucky bags use too.
 */
#include "config/lottery_config.h"

#include "config/row_reader.h"
#include "engine/core/error.h"

namespace ondavel {

LotteryConfig LotteryConfig::parse(const RowReader& row) {
    LotteryConfig config{
        .id = row.get<int>("id"),
        .weight = row.get<int>("weight"),
        .icon = row.get<std::string>("icon"),
        .content = row.get<std::string>("content"),
        .type = row.get<int>("type"),
        .award = PrizeAward::parse(row.getRecord("award")),
        .notice = row.get<int>("notice"),
    };
    return config;
}

}  // namespace ondavel
