/*
 * Builds one prize of the box from its row, with the nested `award` record read by
 * GoodsAward::parse; `type` comes from its own column and is not derived from that record.
 */
#include "config/crazy_box_config.h"

#include "config/row_reader.h"

namespace ondavel {

CrazyBoxConfig CrazyBoxConfig::parse(const RowReader& row) {
    return {
        .id = row.get<int>("id"),
        .cycle = row.get<int>("cycle"),
        .group = row.get<int>("group"),
        .weight = row.get<int>("weight"),
        .content = row.get<std::string>("content"),
        .icon = row.get<std::string>("icon"),
        .type = row.get<int>("type"),
        .award = GoodsAward::parse(row.getRecord("award")),
        .notice = row.get<int>("notice"),
    };
}

}  // namespace ondavel
