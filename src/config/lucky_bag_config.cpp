/*
 * Builds one lucky-bag prize from its row.
 */
#include "config/lucky_bag_config.h"

#include "config/row_reader.h"

namespace ondavel {

LuckyBagConfig LuckyBagConfig::parse(const RowReader& row) {
    // The nested award is parsed with a second argument of true, which the treasure-hunt cells
    // leave out.
    return {
        .id = row.get<int>("id"),
        .weight = row.get<int>("weight"),
        .icon = row.get<std::string>("icon"),
        .content = row.get<std::string>("content"),
        .display = row.get<int>("display"),
        .type = row.get<int>("type"),
        .award = PrizeAward::parse(row.getRecord("award"), true),
        .notice = row.get<int>("notice"),
    };
}

}  // namespace ondavel
