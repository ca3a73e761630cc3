/*
 * Copies a boss timing row field by field; `day` stays text and is not split into times here.
 */
#include "config/boss_refresh.h"

#include "config/row_reader.h"

namespace ondavel {

BossRefresh BossRefresh::parse(const RowReader& row) {
    return {
        .type = row.get<int>("type"),
        .interval = row.get<int>("interval"),
        .week = row.get<int>("week"),
        .day = row.get<std::string>("day"),
    };
}

}  // namespace ondavel
