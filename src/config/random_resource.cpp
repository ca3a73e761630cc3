/*
 * Reads two int columns and two double ones; the doubles accept whole numbers too, so a min of 1
 * loads.
 */
#include "config/random_resource.h"

#include "config/row_reader.h"

namespace ondavel {

RandomResource RandomResource::parse(const RowReader& row) {
    return {
        .accumulate = row.get<int>("accumulate"),
        .recharge = row.get<int>("recharge"),
        .min = row.get<double>("min"),
        .max = row.get<double>("max"),
    };
}

}  // namespace ondavel
