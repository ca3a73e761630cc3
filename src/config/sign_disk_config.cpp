/*
 * Reads one board cell; "award" must be a single object, and a list in its place throws.
 */
#include "config/sign_disk_config.h"

#include "config/row_reader.h"

namespace ondavel {

SignDiskConfig SignDiskConfig::parse(const RowReader& row) {
    return {.id = row.get<int>("id"),
            .icon = row.get<std::string>("icon"),
            .name = row.get<std::string>("name"),
            .award = GoodsAward::parse(row.getRecord("award"))};
}

}  // namespace ondavel
