/*
 * Reads an award whose columns are individually optional, then checks the record as a whole.
 */
#include "config/prize_award.h"

#include "config/row_reader.h"
#include "engine/core/error.h"

namespace ondavel {

PrizeAward PrizeAward::parse(const RowReader& record, bool mayBeEmpty) {
    PrizeAward award{.goodsId = record.find<int>("goodsId"),
                     .amount = record.find<int64_t>("amount").value_or(0),
                     .gunId = record.find<int>("gunId"),
                     .time = record.find<int64_t>("time").value_or(0),
                     .prizeId = record.find<int>("prizeId")};
    // Presence counts, not value: a goodsId of 0 passes, while a record with only amount 5 throws
    // unless mayBeEmpty is set.
    require(mayBeEmpty || award.goodsId || award.gunId || award.prizeId,
            record.where() + ": an award names a goodsId, a gunId or a prizeId");
    return award;
}

}  // namespace ondavel
