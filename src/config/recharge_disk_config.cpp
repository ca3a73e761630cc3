/*
 * Reads one wheel sector; the flat columns come straight from the row, while the nested "award"
 * object becomes its own reader for GoodsAward::parse.
 */
#include "config/recharge_disk_config.h"

#include "config/row_reader.h"

namespace ondavel {

RechargeDiskConfig RechargeDiskConfig::parse(const RowReader& row) {
    return {.id = row.get<int>("id"),
            .group = row.get<int>("group"),
            .weight = row.get<int>("weight"),
            .icon = row.get<std::string>("icon"),
            .content = row.get<std::string>("content"),
            .award = GoodsAward::parse(row.getRecord("award")),
            .notice = row.get<int>("notice")};
}

}  // namespace ondavel
