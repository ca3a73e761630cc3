/*
 * Pairs a fish-group type with its interval, both taken from one row.
 */
#include "config/fish_refresh.h"

#include "config/row_reader.h"

namespace ondavel {

FishRefresh FishRefresh::parse(const RowReader& row) {
    return {
        .type = row.get<int>("type"),
        .interval = row.get<int>("interval"),
    };
}

}  // namespace ondavel
