/*
 * Reads the box columns for either sign-in table, which is why no table name appears here; the
 * nested "award" object goes to GoodsAward::parse.
 */
#include "config/sign_box_config.h"

#include "config/row_reader.h"

namespace ondavel {

SignBoxConfig SignBoxConfig::parse(const RowReader& row) {
    return {.day = row.get<int>("day"),
            .boxOpen = row.get<std::string>("boxOpen"),
            .boxClose = row.get<std::string>("boxClose"),
            .name = row.get<std::string>("name"),
            .awardIcon = row.get<std::string>("awardIcon"),
            .award = GoodsAward::parse(row.getRecord("award"))};
}

}  // namespace ondavel
