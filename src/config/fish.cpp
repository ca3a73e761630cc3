/*
 * Builds a fish type from its flat columns and two nested records, `boundingBox` and `anchor`,
 * then checks the hit box before the row is accepted.
 */
#include "config/fish.h"

#include <fmt/format.h>

#include "config/row_reader.h"
#include "engine/core/error.h"

namespace ondavel {

Fish Fish::parse(const RowReader& row) {
    const RowReader box = row.getRecord("boundingBox");
    const RowReader anchor = row.getRecord("anchor");
    // The key `id` is filled from the `type` column. Flags arrive as numbers, any nonzero one
    // meaning true, and `treasureDrop` stays optional so that an absent column differs from a 0.
    Fish fish{
        .id = row.get<int>("type"),
        .name = row.get<std::string>("name"),
        .benefitGroup = row.get<int>("benefitGroup"),
        .aim = row.get<int>("aim"),
        .autoFirePrority = row.get<int>("autoFirePrority"),
        .goldDrop = row.get<int>("goldDrop"),
        .normalRate = row.get<int>("normalRate"),
        .catchRate = row.get<int>("catchRate"),
        .isAdd = row.get<int>("isAdd") != 0,
        .treasureDrop = row.find<int>("treasureDrop"),
        .zorder = row.get<int>("zorder"),
        .icon = row.get<std::string>("icon"),
        .moveAnim = row.get<int>("moveAnim"),
        .dieAnim = row.get<int>("dieAnim"),
        .width = box.get<double>("w"),
        .height = box.get<double>("h"),
        .anchorX = anchor.get<double>("x"),
        .anchorY = anchor.get<double>("y"),
        .sendMarquee = row.find<int>("sendMarquee").value_or(0) != 0,
        .deadEffect = row.get<int>("deadEffect"),
    };
    // Both sides must be positive: a box of 0 by 40 is refused, and the error names the row.
    require(fish.width > 0 && fish.height > 0, fmt::format("{}: boundingBox must be larger than 0", row.where()));
    return fish;
}

}  // namespace ondavel
