/*
 * Reads one row whose `types` list lets a single ratio cover several group types.
 */
#include "config/fish_strikes_refresh.h"

#include "config/row_reader.h"

namespace ondavel {

FishStrikesRefresh FishStrikesRefresh::parse(const RowReader& row) {
    return {
        .types = row.getList<int>("types"),
        .ratio = row.get<int>("ratio"),
    };
}

}  // namespace ondavel
