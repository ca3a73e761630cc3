/*
 * Flattens a recharge activity row into one struct. The tier table's name sits one level down, in
 * the record "params".
 */
#include "config/recharge_activity_config.h"

#include "config/row_reader.h"

namespace ondavel {

RechargeActivityConfig RechargeActivityConfig::parse(const RowReader& row) {
    // Both the "params" record and its "config" text are required; an error inside the record adds
    // "params" to the place it reports.
    return {
        .id = row.get<int>("id"),
        .viewName = row.get<std::string>("viewName"),
        .title = row.get<std::string>("title"),
        .time = row.get<std::string>("time"),
        .content = row.get<std::string>("content"),
        .progress = row.get<std::string>("progress"),
        .beginTime = row.get<int64_t>("beginTime"),
        .lastTime = row.get<int64_t>("lastTime"),
        .spaceTime = row.get<int64_t>("spaceTime"),
        .config = row.getRecord("params").get<std::string>("config"),
    };
}

}  // namespace ondavel
