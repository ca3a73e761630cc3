/*
 * Builds an activity from its table row, reading the main fields directly and the optional
 * `params` record field by field.
 */
#include "config/activity_config.h"

#include "config/row_reader.h"

namespace ondavel {

ActivityConfig ActivityConfig::parse(const RowReader& row) {
    ActivityConfig config{
        .id = row.get<int>("id"),
        .tab = row.get<int>("tab"),
        .rank = row.get<int>("rank"),
        .viewName = row.get<std::string>("viewName"),
        .title = row.get<std::string>("title"),
        .content = row.get<std::string>("content"),
    };
    // A row without `params` keeps the defaults: empty strings, no award, no time spans. Inside
    // it, a missing text likewise becomes empty.
    if (auto params = row.findRecord("params")) {
        Params& p = config.params;
        p.config = params->find<std::string>("config").value_or("");
        if (auto award = params->findRecord("award")) p.award = GoodsAward::parse(*award);
        p.name = params->find<std::string>("name").value_or("");
        p.checkType = params->find<std::string>("checkType").value_or("");
        // Tested first because the list may be absent; spans keep their table order.
        if (params->has("time"))
            for (const RowReader& span : params->getRecords("time"))
                p.time.push_back({.from = span.get<int>("from"), .to = span.get<int>("to")});
    }
    return config;
}

}  // namespace ondavel
