#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/config_table.h"
#include "config/goods_award.h"

namespace ondavel {

class RowReader;

// One kind of arena room (the `arena_config` table), one row per type and level.
struct ArenaConfig {
    static constexpr std::string_view TABLE = "arena_config";

    // The room kind's name, shown in the lobby, on the banner, in the match and in the records.
    std::string name;
    // ArenaModel::Type, and the level 1 to 4.
    int type = 0;
    int level = 0;
    // A deposit the server keeps; the client shows nothing of it.
    GoodsAward money;
    // The entry fee, shown as the cost.
    GoodsAward bet;
    // The server's rules of the match: the lowest cannon and the bullets each player starts with.
    int minGunLevel = 0;
    int64_t bullet = 0;
    // The first is the award shown.
    std::vector<GoodsAward> award;
    std::vector<int64_t> points;

    static ArenaConfig parse(const RowReader& row);
};

// The first row of this type and level; null without one.
const ArenaConfig* findArenaConfig(const ConfigTable<ArenaConfig>& table, int type, int level);

}  // namespace ondavel
