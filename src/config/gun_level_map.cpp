/*
 * Answers lookups in the level table by cannon type and level, through an ordered index of
 * pointers into a table held beside it.
 */
#include "config/gun_level_map.h"

namespace ondavel {

GunLevelMap::GunLevelMap(const ConfigTable<GunLevel>& levels) {
    auto data = std::make_shared<Data>(Data{.levels = levels, .index = {}});
    // Filled only once the table sits in its shared Data, because the pointers refer to that
    // table's rows.
    for (const GunLevel& row : data->levels) data->index[{row.type, row.level}] = &row;
    _data = std::move(data);
}

const GunLevel* GunLevelMap::find(int type, int level) const {
    auto it = _data->index.find({type, level});
    return it == _data->index.end() ? nullptr : it->second;
}

const GunLevel* GunLevelMap::findAtOrBelow(int type, int level) const {
    // Keys sort by type, then level. With levels 1, 10 and 50 for type 2, a search for 30 stops at
    // 50 and steps back to 10.
    auto it = _data->index.upper_bound({type, level});
    if (it == _data->index.begin()) return nullptr;
    --it;
    // The step back may land on the last row of a lower type, as when the level lies below the
    // type's first.
    return it->first.first == type ? it->second : nullptr;
}

}  // namespace ondavel
