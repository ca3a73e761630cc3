/*
 * Turns one row of the `miss_rate_addition` table into a pair of miss count and bonus.
 */
#include "config/miss_rate_addition.h"

#include "config/row_reader.h"

namespace ondavel {

MissRateAddition MissRateAddition::parse(const RowReader& row) {
    return {
        .miss = row.get<int>("miss"),
        .rate = row.get<int>("rate"),
    };
}

}  // namespace ondavel
