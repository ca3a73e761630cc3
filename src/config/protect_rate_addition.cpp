/*
 * Reads two required int columns; text such as "5" in either throws instead of being converted.
 */
#include "config/protect_rate_addition.h"

#include "config/row_reader.h"

namespace ondavel {

ProtectRateAddition ProtectRateAddition::parse(const RowReader& row) {
    return {
        .goldLeft = row.get<int>("goldLeft"),
        .rate = row.get<int>("rate"),
    };
}

}  // namespace ondavel
