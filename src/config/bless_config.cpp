/*
 * Reads one blessing prize from its table row. The nested `award` record is parsed by PrizeAward,
 * while `type` is stored beside it just as the row gives it.
 */
#include "config/bless_config.h"

#include "config/row_reader.h"
#include "engine/core/error.h"

namespace ondavel {

BlessConfig BlessConfig::parse(const RowReader& row) {
    BlessConfig config{
        .id = row.get<int>("id"),
        .content = row.get<std::string>("content"),
        .rate = row.get<int>("rate"),
        .luck = row.get<int>("luck"),
        .icon = row.get<std::string>("icon"),
        .type = row.get<int>("type"),
        .award = PrizeAward::parse(row.getRecord("award")),
        .notice = row.get<int>("notice"),
    };
    return config;
}

}  // namespace ondavel
