/*
 * Builds one fruit from its row; `award` is a plain count here, not a nested record as in the
 * prize tables.
 */
#include "config/fruit_config.h"

#include "config/row_reader.h"

namespace ondavel {

FruitConfig FruitConfig::parse(const RowReader& row) {
    return {.id = row.get<int>("id"),
            .weight = row.get<int>("weight"),
            .award = row.get<int>("award"),
            .icon = row.get<std::string>("icon"),
            .rank = row.get<int>("rank")};
}

}  // namespace ondavel
