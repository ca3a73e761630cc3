/*
 * Turns one row of the `gun_level` table into a GunLevel, copying each column into the field of
 * the same name.
 */
#include "config/gun_level.h"

#include "config/row_reader.h"

namespace ondavel {

GunLevel GunLevel::parse(const RowReader& row) {
    return {
        .level = row.get<int>("level"),
        .type = row.get<int>("type"),
        .skinId = row.get<int>("skinId"),
        .bulletRes = row.get<std::string>("bulletRes"),
    };
}

}  // namespace ondavel
