/*
 * Turns one row of the `pool` table into a Pool, its size in 64 bits.
 */
#include "config/pool.h"

#include "config/row_reader.h"

namespace ondavel {

Pool Pool::parse(const RowReader& row) {
    return {
        .pool = row.get<int64_t>("pool"),
        .rate = row.get<int>("rate"),
    };
}

}  // namespace ondavel
