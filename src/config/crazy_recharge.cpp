/*
 * Turns one row into a recharge threshold, with the amount in 64 bits and the rest as int.
 */
#include "config/crazy_recharge.h"

#include "config/row_reader.h"

namespace ondavel {

CrazyRecharge CrazyRecharge::parse(const RowReader& row) {
    return {
        .id = row.get<int>("id"),
        .cycle = row.get<int>("cycle"),
        .amount = row.get<int64_t>("amount"),
        .group = row.get<int>("group"),
    };
}

}  // namespace ondavel
