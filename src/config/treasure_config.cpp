/*
 * Builds a TreasureConfig from one row, with the recharge and gold figures read as 64-bit
 * integers.
 */
#include "config/treasure_config.h"

#include "config/row_reader.h"

namespace ondavel {

TreasureConfig TreasureConfig::parse(const RowReader& row) {
    return {.id = row.get<int>("id"),
            .amount = row.get<int64_t>("amount"),
            .min = row.get<int64_t>("min"),
            .max = row.get<int64_t>("max")};
}

}  // namespace ondavel
