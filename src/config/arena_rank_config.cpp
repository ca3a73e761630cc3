/*
 * Copies a ranking prize from its table row; `award` stays a row number and is not looked up here.
 */
#include "config/arena_rank_config.h"

#include "config/row_reader.h"

namespace ondavel {

ArenaRankConfig ArenaRankConfig::parse(const RowReader& row) {
    return {.type = row.get<int>("type"),
            .rank = row.get<int>("rank"),
            .award = row.get<int>("award"),
            .name = row.get<std::string>("name")};
}

}  // namespace ondavel
