#include "config/bless_config.h"

#include "config/row_reader.h"
#include "engine/core/error.h"

namespace ondavel {

BlessConfig BlessConfig::parse(const RowReader& row) {
    const RowReader award = row.getRecord("award");
    BlessConfig config{
        .id = row.get<int>("id"),
        .content = row.get<std::string>("content"),
        .rate = row.get<int>("rate"),
        .luck = row.get<int>("luck"),
        .icon = row.get<std::string>("icon"),
        .type = row.get<int>("type"),
        .award = {.goodsId = award.find<int>("goodsId"),
                  .amount = award.find<int64_t>("amount").value_or(0),
                  .gunId = award.find<int>("gunId"),
                  .prizeId = award.find<int>("prizeId")},
        .notice = row.get<int>("notice"),
    };
    require(config.award.goodsId || config.award.gunId || config.award.prizeId,
            award.where() + ": an award names a goodsId, a gunId or a prizeId");
    return config;
}

}  // namespace ondavel
