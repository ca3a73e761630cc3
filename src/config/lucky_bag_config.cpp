#include "config/lucky_bag_config.h"

#include "config/row_reader.h"

namespace ondavel {

LuckyBagConfig LuckyBagConfig::parse(const RowReader& row) {
    const RowReader award = row.getRecord("award");
    return {
        .id = row.get<int>("id"),
        .weight = row.get<int>("weight"),
        .icon = row.get<std::string>("icon"),
        .content = row.get<std::string>("content"),
        .display = row.get<int>("display"),
        .type = row.get<int>("type"),
        .award = {.goodsId = award.find<int>("goodsId"),
                  .amount = award.find<int64_t>("amount"),
                  .gunId = award.find<int>("gunId"),
                  .time = award.find<int64_t>("time").value_or(0),
                  .prizeId = award.find<int>("prizeId")},
        .notice = row.get<int>("notice"),
    };
}

}  // namespace ondavel
