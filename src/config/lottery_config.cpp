#include "config/lottery_config.h"

#include "config/row_reader.h"
#include "engine/core/error.h"

namespace ondavel {

LotteryConfig LotteryConfig::parse(const RowReader& row) {
    const RowReader award = row.getRecord("award");
    LotteryConfig config{
        .id = row.get<int>("id"),
        .weight = row.get<int>("weight"),
        .icon = row.get<std::string>("icon"),
        .content = row.get<std::string>("content"),
        .type = row.get<int>("type"),
        .award = {.goodsId = award.find<int>("goodsId"),
                  .amount = award.find<int64_t>("amount").value_or(0),
                  .gunId = award.find<int>("gunId"),
                  .time = award.find<int64_t>("time").value_or(0),
                  .prizeId = award.find<int>("prizeId")},
        .notice = row.get<int>("notice"),
    };
    require(config.award.goodsId || config.award.gunId || config.award.prizeId,
            award.where() + ": an award names a goodsId, a gunId or a prizeId");
    return config;
}

}  // namespace ondavel
