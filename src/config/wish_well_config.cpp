/*
 * Builds a WishWellConfig from one row, its award through PrizeAward, and checks two of the
 * numbers before handing it back.
 */
#include "config/wish_well_config.h"

#include "config/row_reader.h"
#include "engine/core/error.h"

namespace ondavel {

WishWellConfig WishWellConfig::parse(const RowReader& row) {
    WishWellConfig config{
        .id = row.get<int>("id"),
        .num = row.get<int>("num"),
        .icon = row.get<std::string>("icon"),
        .content = row.get<std::string>("content"),
        .display = row.get<int>("display"),
        .type = row.get<int>("type"),
        .award = PrizeAward::parse(row.getRecord("award")),
        .notice = row.get<int>("notice"),
    };
    // The limits themselves pass: display 0 and 8 are accepted, -1 and 9 are not, and num may be
    // 0.
    require(config.num >= 0 && config.display >= 0 && config.display <= 8,
            row.where() + ": a count below 0 or a showcase place off 0 to 8");
    return config;
}

}  // namespace ondavel
