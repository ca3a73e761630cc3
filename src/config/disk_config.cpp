/*
 * Builds one wheel segment from its id and its nested `award` record.
 */
#include "config/disk_config.h"

#include "config/row_reader.h"

namespace ondavel {

DiskConfig DiskConfig::parse(const RowReader& row) {
    return {.id = row.get<int>("id"), .award = GoodsAward::parse(row.getRecord("award"))};
}

}  // namespace ondavel
