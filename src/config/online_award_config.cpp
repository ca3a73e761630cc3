/*
 * Builds one step of the online awards from its row, handing the nested `award` record to
 * GoodsAward; the time is read as 64 bits.
 */
#include "config/online_award_config.h"

#include "config/row_reader.h"

namespace ondavel {

OnlineAwardConfig OnlineAwardConfig::parse(const RowReader& row) {
    return {
        .id = row.get<int>("id"),
        .time = row.get<int64_t>("time"),
        .title = row.get<std::string>("title"),
        .icon = row.get<std::string>("icon"),
        .award = GoodsAward::parse(row.getRecord("award")),
    };
}

}  // namespace ondavel
