/*
 * Builds one day of the seven-day event from its row. The two awards are nested records, each
 * handed to GoodsAward to parse.
 */
#include "config/login_award_config.h"

#include "config/row_reader.h"

namespace ondavel {

LoginAwardConfig LoginAwardConfig::parse(const RowReader& row) {
    // Designated initializers must follow the order in which the header declares the fields, so
    // reordering them there means reordering these lines.
    return {
        .id = row.get<int>("id"),
        .day = row.get<std::string>("day"),
        .loginAwardName = row.get<std::string>("loginAwardName"),
        .loginAwardIcon = row.get<std::string>("loginAwardIcon"),
        .loginAward = GoodsAward::parse(row.getRecord("loginAward")),
        .recharge = row.get<int64_t>("recharge"),
        .rechargeAwardName = row.get<std::string>("rechargeAwardName"),
        .rechargeAwardIcon = row.get<std::string>("rechargeAwardIcon"),
        .rechargeAward = GoodsAward::parse(row.getRecord("rechargeAward")),
    };
}

}  // namespace ondavel
