/*
 * Builds one coupon prize from its row; the nested `award` record goes to GoodsAward::parse, which
 * rejects a record that names neither a cannon nor goods.
 */
#include "config/coupon_award.h"

#include "config/row_reader.h"

namespace ondavel {

CouponAward CouponAward::parse(const RowReader& row) {
    return {.id = row.get<int>("id"),
            .type = row.get<int>("type"),
            .num = row.get<int>("num"),
            .desc = row.get<std::string>("desc"),
            .content = row.get<std::string>("content"),
            .icon = row.get<std::string>("icon"),
            .awardType = row.get<int>("awardType"),
            .award = GoodsAward::parse(row.getRecord("award"))};
}

}  // namespace ondavel
