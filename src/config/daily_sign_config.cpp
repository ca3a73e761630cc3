/*
 * Builds one sign-in day from its row and leaves the nested `award` record to GoodsAward::parse to
 * read and check.
 */
#include "config/daily_sign_config.h"

#include "config/row_reader.h"

namespace ondavel {

DailySignConfig DailySignConfig::parse(const RowReader& row) {
    return {.day = row.get<int>("day"),
            .name = row.get<std::string>("name"),
            .icon = row.get<std::string>("icon"),
            .award = GoodsAward::parse(row.getRecord("award"))};
}

}  // namespace ondavel
