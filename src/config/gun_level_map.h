#pragma once

#include <map>
#include <memory>
#include <utility>

#include "config/config_table.h"
#include "config/gun_level.h"

namespace ondavel {

// The index of the level table by cannon type and level (`gun_level_map`), built once from `gun_level` in list
// order, so that a later row of the same type and level replaces the earlier one. A copy is cheap and keeps the
// rows alive.
class GunLevelMap {
public:
    // The table it is built from, which `ConfigTables` reads for it.
    using Source = GunLevel;

    explicit GunLevelMap(const ConfigTable<GunLevel>& levels);

    // The row of cannon `type` at `level`, or nullptr: a seat's pair may be missing from the table.
    const GunLevel* find(int type, int level) const;
    // The row of cannon `type` at `level`, else at the type's nearest lower level; nullptr when the type has no row
    // at or below it.
    const GunLevel* findAtOrBelow(int type, int level) const;

private:
    struct Data {
        ConfigTable<GunLevel> levels;
        std::map<std::pair<int, int>, const GunLevel*> index;
    };

    std::shared_ptr<const Data> _data;
};

}  // namespace ondavel
