/*
 * Reads an arena room row with its nested goods records and prize list, and finds a room by type
 * and level.
 */
#include "config/arena_config.h"

#include "config/row_reader.h"
#include "engine/core/error.h"

namespace ondavel {

ArenaConfig ArenaConfig::parse(const RowReader& row) {
    ArenaConfig config{.name = row.get<std::string>("name"),
                       .type = row.get<int>("type"),
                       .level = row.get<int>("level"),
                       .money = GoodsAward::parse(row.getRecord("money")),
                       .bet = GoodsAward::parse(row.getRecord("bet")),
                       .minGunLevel = row.get<int>("minGunLevel"),
                       .bullet = row.get<int64_t>("bullet"),
                       .points = row.getList<int64_t>("points")};
    for (const RowReader& award : row.getRecords("award")) config.award.push_back(GoodsAward::parse(award));
    // Checked at load, so that code showing the first prize can rely on there being one.
    require(!config.award.empty(), row.where() + ": award lists at least one prize");
    return config;
}

// Scans the rows in order because the key is a pair of fields. The result points into the table's
// own rows, not to a copy.
const ArenaConfig* findArenaConfig(const ConfigTable<ArenaConfig>& table, int type, int level) {
    for (const ArenaConfig& row : table.rows())
        if (row.type == type && row.level == level) return &row;
    return nullptr;
}

}  // namespace ondavel
