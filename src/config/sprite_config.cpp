/*
 * Reads a sprite row whose columns beyond id and animId may be left out, and looks up the speed of
 * an action.
 */
#include "config/sprite_config.h"

#include "config/row_reader.h"

namespace ondavel {

// Returns the first match in list order, so a later duplicate has no effect; an action not listed
// gets 1.
double SpriteConfig::speedOf(std::string_view action) const {
    for (const auto& entry : speed)
        if (entry.action == action) return entry.speed;
    return 1;
}

SpriteConfig SpriteConfig::parse(const RowReader& row) {
    SpriteConfig config{
        .id = row.get<int>("id"),
        .animId = row.get<std::string>("animId"),
        .dirs = row.has("dirs") ? row.getList<int>("dirs") : std::vector<int>{},
        .scale = row.find<double>("scale").value_or(1),
        .height = row.find<double>("height").value_or(0),
    };
    // The check comes first because getRecords throws on an absent column.
    if (row.has("speed"))
        for (const RowReader& entry : row.getRecords("speed"))
            config.speed.push_back({entry.get<std::string>("action"), entry.get<double>("speed")});
    return config;
}

}  // namespace ondavel
