/*
 * Builds one daily task from its row, including its award and an optional target for the go
 * button.
 */
#include "config/daily_task_config.h"

#include "config/row_reader.h"

namespace ondavel {

DailyTaskConfig DailyTaskConfig::parse(const RowReader& row) {
    DailyTaskConfig config{.id = row.get<int>("id"),
                           .name = row.get<std::string>("name"),
                           .desc = row.get<std::string>("desc"),
                           .num = row.get<int>("num"),
                           .award = GoodsAward::parse(row.getRecord("award"))};
    // Without a `goto` record both names stay empty, just as when the record gives neither.
    if (auto go = row.findRecord("goto")) {
        config.go.name = go->find<std::string>("name").value_or("");
        config.go.switchName = go->find<std::string>("switch").value_or("");
    }
    return config;
}

}  // namespace ondavel
