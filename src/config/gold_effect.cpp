/*
 * Builds one coin-count row, splitting its `section` pair into two bounds.
 */
#include "config/gold_effect.h"

#include <fmt/format.h>

#include "config/row_reader.h"
#include "engine/core/error.h"

namespace ondavel {

GoldEffect GoldEffect::parse(const RowReader& row) {
    const auto section = row.getList<int>("section");
    // The size is checked before both elements are indexed; `[1, 20]` gives low 1 and high 20.
    require(section.size() == 2, fmt::format("{}: section must hold the lowest and the highest odds", row.where()));
    return {.num = row.get<int>("num"), .low = section[0], .high = section[1]};
}

}  // namespace ondavel
