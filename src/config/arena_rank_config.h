#pragma once

#include <string>
#include <string_view>

namespace ondavel {

class RowReader;

// The prize of one place of the arena's rankings (the `arena_rank_config` table). The windows show the prize names
// the server sends; the table says what the places win.
struct ArenaRankConfig {
    static constexpr std::string_view TABLE = "arena_rank_config";

    // 1 the daily ranking, 2 the weekly one; the place 1 to 20.
    int type = 0;
    int rank = 0;
    // A row of the prize table.
    int award = 0;
    std::string name;

    static ArenaRankConfig parse(const RowReader& row);
};

}  // namespace ondavel
