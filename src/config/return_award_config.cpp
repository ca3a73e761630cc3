/*
 * Reads a return gift; its "award" column must be a list, whose order is kept and which may be
 * empty.
 */
#include "config/return_award_config.h"

#include "config/row_reader.h"

namespace ondavel {

ReturnAwardConfig ReturnAwardConfig::parse(const RowReader& row) {
    ReturnAwardConfig config{.id = row.get<int>("id"), .recharge = row.get<int64_t>("recharge")};
    for (const RowReader& award : row.getRecords("award")) config.award.push_back(GoodsAward::parse(award));
    return config;
}

}  // namespace ondavel
