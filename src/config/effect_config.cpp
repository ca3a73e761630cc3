/*
 * Builds an effect from its row, where columns other than `id` and `animId` may be left out and
 * then take the same defaults as the struct. A row with just those two plays once, unscaled, in
 * front, at the bottom, without sound.
 */
#include "config/effect_config.h"

#include "config/row_reader.h"

namespace ondavel {

EffectConfig EffectConfig::parse(const RowReader& row) {
    return {
        .id = row.get<int>("id"),
        .animId = row.get<std::string>("animId"),
        .times = row.find<int>("times").value_or(1),
        .scale = row.find<double>("scale").value_or(1),
        .speed = row.find<double>("speed").value_or(1),
        .zOrder = static_cast<EffectZOrderType>(row.find<int>("zOrder").value_or(1)),
        .posType = static_cast<EffectPosType>(row.find<int>("posType").value_or(1)),
        .posY = row.find<double>("posY").value_or(0),
        .dirType = static_cast<DirType>(row.find<int>("dirType").value_or(1)),
        .sound = row.find<int>("sound").value_or(0),
    };
}

}  // namespace ondavel
