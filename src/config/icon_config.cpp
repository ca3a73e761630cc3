/*
 * Builds an IconConfig from one row of the `icon_config` table and answers whether an icon carries
 * a given decoration. The flat columns are required of the row, while the nested `params` record
 * and most of what it holds are optional and fall back to the defaults of the struct.
 */
#include "config/icon_config.h"

#include <algorithm>

#include "config/row_reader.h"
#include "engine/core/error.h"

namespace ondavel {

// A linear search by exact, case-sensitive name.
bool IconConfig::hasEffect(std::string_view effect) const {
    return std::find(params.effects.begin(), params.effects.end(), effect) != params.effects.end();
}

IconConfig IconConfig::parse(const RowReader& row) {
    IconConfig config{
        .id = row.get<int>("id"),
        .name = row.get<std::string>("name"),
        .icon = row.get<std::string>("icon"),
        .text = row.get<std::string>("text"),
        .group = row.get<int>("group"),
    };
    // Groups count from 1, so 0 is refused as well as 9.
    require(config.group >= 1 && config.group <= GROUPS, row.where() + ": group must be 1 to 8");
    // Without the record the icon has no decorations, no countdown and no bubble.
    if (auto params = row.findRecord("params")) {
        Params& p = config.params;
        if (params->has("effects")) p.effects = params->getList<std::string>("effects");
        p.leftTime = params->find<bool>("leftTime").value_or(false);
        p.noBg = params->find<bool>("noBg").value_or(false);
        if (auto tip = params->findRecord("tip")) {
            // `autoRemove` stays an optional: a missing value means the bubble stays, which a
            // default of 0 could not tell apart from fading at once.
            Tip t{.content = tip->get<std::string>("content"), .autoRemove = tip->find<double>("autoRemove")};
            if (tip->has("flip")) {
                auto flip = tip->getList<int>("flip");
                // The size is checked before the two elements are indexed.
                require(flip.size() == 2, tip->where() + ": flip is a pair");
                t.flipX = flip[0];
                t.flipY = flip[1];
            }
            if (tip->has("offset")) {
                auto offset = tip->getList<double>("offset");
                require(offset.size() == 2, tip->where() + ": offset is a pair");
                t.offsetX = static_cast<float>(offset[0]);
                t.offsetY = static_cast<float>(offset[1]);
            }
            // Set only when the record exists, so an empty `tip` means no bubble.
            p.tip = std::move(t);
        }
    }
    return config;
}

}  // namespace ondavel
