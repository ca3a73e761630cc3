/*
 * Turns one row of the `novice_protection` table into a pair of kind and card count.
 */
#include "config/novice_protection.h"

#include "config/row_reader.h"

namespace ondavel {

NoviceProtection NoviceProtection::parse(const RowReader& row) {
    return {
        .type = row.get<int>("type"),
        .num = row.get<int>("num"),
    };
}

}  // namespace ondavel
