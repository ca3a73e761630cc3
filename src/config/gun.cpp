/*
 * Builds a Gun from one row of the `gun` table.
 */
#include "config/gun.h"

#include "config/row_reader.h"

namespace ondavel {

Gun Gun::parse(const RowReader& row) {
    Gun gun{
        .id = row.get<int>("type"),
        .name = row.get<std::string>("name"),
        .cost = row.get<int>("cost"),
        .minLevel = row.get<int>("minLevel"),
        .maxLevel = row.get<int>("maxLevel"),
        .fireInterval = row.get<int>("fireInterval"),
        .cp = row.get<int>("cp"),
    };
    // The skill is a nested record that a row may lack; without it the string keeps its empty
    // default, which means none.
    if (auto skill = row.findRecord("skill")) gun.skill = skill->get<std::string>("name");
    return gun;
}

}  // namespace ondavel
