/*
 * Reads three required texts; the id that finds the row is the column "key", not a number.
 */
#include "config/rule_config.h"

#include "config/row_reader.h"

namespace ondavel {

RuleConfig RuleConfig::parse(const RowReader& row) {
    return {
        .id = row.get<std::string>("key"),
        .name = row.get<std::string>("name"),
        .content = row.get<std::string>("content"),
    };
}

}  // namespace ondavel
