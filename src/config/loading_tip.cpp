/*
 * Turns one row of the `loading_tip` table into a LoadingTip.
 */
#include "config/loading_tip.h"

#include "config/row_reader.h"

namespace ondavel {

LoadingTip LoadingTip::parse(const RowReader& row) {
    return {.id = row.get<int>("id"), .content = row.get<std::string>("content")};
}

}  // namespace ondavel
