#include "config/wish_well_config.h"

#include "config/row_reader.h"
#include "engine/core/error.h"

namespace ondavel {

WishWellConfig WishWellConfig::parse(const RowReader& row) {
    const RowReader award = row.getRecord("award");
    WishWellConfig config{
        .id = row.get<int>("id"),
        .num = row.get<int>("num"),
        .icon = row.get<std::string>("icon"),
        .content = row.get<std::string>("content"),
        .display = row.get<int>("display"),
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
    require(config.num >= 0 && config.display >= 0 && config.display <= 8,
            row.where() + ": a count below 0 or a showcase place off 0 to 8");
    return config;
}

}  // namespace ondavel
