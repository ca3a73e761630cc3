/*
 * Builds one banner template from its row; all eight columns are read as they stand, with no check
 * of the priority's range or of the time window's order.
 */
#include "config/marquee_config.h"

#include "config/row_reader.h"

namespace ondavel {

MarqueeConfig MarqueeConfig::parse(const RowReader& row) {
    return {
        .id = row.get<int>("id"),
        .type = row.get<int>("type"),
        .content = row.get<std::string>("content"),
        .times = row.get<int>("times"),
        .timeInterval = row.get<int>("timeInterval"),
        .priority = row.get<int>("priority"),
        .startTime = row.get<int>("startTime"),
        .endTime = row.get<int>("endTime"),
    };
}

}  // namespace ondavel
