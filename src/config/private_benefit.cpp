/*
 * Fills the struct from three required int columns; one that is absent or not a 32-bit whole
 * number throws.
 */
#include "config/private_benefit.h"

#include "config/row_reader.h"

namespace ondavel {

PrivateBenefit PrivateBenefit::parse(const RowReader& row) {
    return {
        .group = row.get<int>("group"),
        .scale = row.get<int>("scale"),
        .rate = row.get<int>("rate"),
    };
}

}  // namespace ondavel
