/*
 * Reads the award record nested in other tables' rows, with one parser for both cannons and goods.
 */
#include "config/goods_award.h"

#include "config/row_reader.h"
#include "engine/core/error.h"

namespace ondavel {

GoodsAward GoodsAward::parse(const RowReader& record) {
    GoodsAward award{
        .gunId = record.find<int>("gunId"),
        .time = record.find<int64_t>("time").value_or(0),
        .name = record.find<std::string>("name").value_or(""),
        .goodsId = record.find<int>("goodsId"),
        .amount = record.find<int64_t>("amount").value_or(0),
    };
    // Presence counts, not value, so an id of 0 passes; with both ids given, isGun() answers true.
    require(award.gunId || award.goodsId, record.where() + ": an award names a gunId or a goodsId");
    return award;
}

}  // namespace ondavel
