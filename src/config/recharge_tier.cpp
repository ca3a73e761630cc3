/*
 * Reads the columns that both recharge tables share; the parse of each derived tier wraps this
 * result.
 */
#include "config/recharge_tier.h"

#include "config/row_reader.h"

namespace ondavel {

RechargeTier RechargeTier::parse(const RowReader& row) {
    return {
        .id = row.get<int>("id"),
        .recharge = row.get<int64_t>("recharge"),
        .icon = row.get<std::string>("icon"),
        .award = GoodsAward::parse(row.getRecord("award")),
    };
}

}  // namespace ondavel
