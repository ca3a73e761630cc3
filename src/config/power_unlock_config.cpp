/*
 * Builds one unlockable multiplier from its row, reading the recharge threshold as 64 bits and the
 * multiplier as a plain int.
 */
#include "config/power_unlock_config.h"

#include "config/row_reader.h"

namespace ondavel {

PowerUnlockConfig PowerUnlockConfig::parse(const RowReader& row) {
    return {
        .id = row.get<int>("id"),
        .icon = row.get<std::string>("icon"),
        .power = row.get<int>("power"),
        .recharge = row.get<int64_t>("recharge"),
    };
}

}  // namespace ondavel
